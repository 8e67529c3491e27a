#include "battle/environment/PlayerPost.h"

#include "engine/scene/GameObject.h"
#include "weapons/Player.h"

void PlayerPost::OnStart() {
    if (Player* player = Player::Instance()) {
        player->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
    }
}
