/*
 * Passes the shoot and reload buttons on to the weapon the rack has in hand, and treats a paused
 * battle as a released trigger.
 */
#include "weapons/loadout/WeaponTrigger.h"

#include "battle/flow/BattleFlow.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"

namespace Grimhollow {

void WeaponTrigger::OnStart() {
    if (auto* flow = BattleFlow::Instance()) {
        flow->OnBattlePaused.Subscribe([this] { StopTrigger(); }).AddTo(*this);
    }
}

void WeaponTrigger::OnShootButtonDown() {
    // Asked for at each press, so a weapon switch needs no rewiring here.
    selector->CurrentShooting().RequestFiring();
    if (auto* ui = BattleUiManager::Instance()) {
        ui->OnShoot(); // the first battle's shooting tutorial
    }
}

void WeaponTrigger::OnShootButtonUp() {
    selector->CurrentShooting().CancelFiringRequest();
}

void WeaponTrigger::OnReloadButtonClick() {
    selector->CurrentShooting().RequestReload();
}

} // namespace Grimhollow
