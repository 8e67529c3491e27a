#include "weapons/loadout/WeaponTrigger.h"

#include "battle/flow/BattleFlow.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"

namespace Grimhollow {

void WeaponTrigger::OnStart() {
    if (auto* flow = BattleFlow::Instance()) {
        flow->OnBattlePaused.Connect([self = engine::Ref<WeaponTrigger>(this)] {
            if (self) {
                self->StopTrigger();
            }
        });
    }
}

void WeaponTrigger::OnShootButtonDown() {
    selector->CurrentShooting().RequestFiring();
}

void WeaponTrigger::OnShootButtonUp() {
    selector->CurrentShooting().CancelFiringRequest();
}

void WeaponTrigger::OnReloadButtonClick() {
    selector->CurrentShooting().RequestReload();
}

} // namespace Grimhollow
