#include "battle/environment/PlayerPost.h"

#include "engine/scene/GameObject.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

namespace Grimhollow {

void PlayerPost::OnStart() {
    if (Player* player = Player::Instance()) {
        // The rig's eye is its root, so it stands at eye height above the marker's feet.
        player->transform().SetPositionAndRotation(transform().Position() + glm::vec3(0, EyeHeight, 0),
                                                   transform().Rotation());
    }
}

} // namespace Grimhollow
