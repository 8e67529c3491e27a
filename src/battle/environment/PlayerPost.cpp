#include "battle/environment/PlayerPost.h"

#include "engine/scene/GameObject.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

namespace Grimhollow {

void PlayerPost::OnStart() {
    if (Player* player = Player::Instance()) {
        player->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
    }
}

} // namespace Grimhollow
