/*
 * Hands the pointer positions of a drag to the player's TouchLook, looked up afresh at each event,
 * so a drag without a player or a touch look does nothing.
 */
#include "ui/hud/TouchArea.h"

#include "weapons/player/Player.h"
#include "weapons/player/TouchLook.h"

namespace Grimhollow {
namespace {

TouchLook* Look() {
    Player* player = Player::Instance();
    return player != nullptr ? player->touchLook.Get() : nullptr;
}

} // namespace

void TouchArea::OnBeginDrag(const engine::PointerData& data) {
    if (TouchLook* look = Look()) {
        look->StartDrag(data.position);
    }
}

void TouchArea::OnDrag(const engine::PointerData& data) {
    if (TouchLook* look = Look()) {
        look->UpdateDrag(data.position);
    }
}

} // namespace Grimhollow
