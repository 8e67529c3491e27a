#include "battle/environment/PlayerPost.h"

#include "engine/scene/GameObject.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"
#include "weapons/player/TouchLook.h"

namespace Grimhollow {

void PlayerPost::OnStart() {
    if (Player* player = Player::Instance()) {
        // The rig's eye is its root, so it stands at eye height above the marker's feet.
        player->transform().SetPositionAndRotation(transform().Position() + glm::vec3(0, EyeHeight, 0),
                                                   transform().Rotation());
        // The place's limits are the view's: the look turns about the rig's own pitch axis, which looks
        // down for a positive angle, where the post counts looking up positive.
        if (TouchLook* look = player->touchLook.Get()) {
            look->minYaw = yawMin;
            look->maxYaw = yawMax;
            look->minPitch = -pitchMax;
            look->maxPitch = -pitchMin;
        }
    }
}

} // namespace Grimhollow
