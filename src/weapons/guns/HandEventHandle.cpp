/*
 * Lets the swing clips drive the melee weapon: one event lands the hit, the end of the first swing
 * sets the combo index to 1 and the end of the second sets it back to 0. Both changes go through
 * the gun's HitCount, which feeds the animators and the reset timer.
 */
#include "weapons/guns/HandEventHandle.h"

#include "engine/core/Time.h"
#include "weapons/guns/Gun.h"
#include "weapons/hits/MeleeMechanism.h"

namespace Grimhollow {

void HandEventHandle::OnCreated() {
    OnEvent("Handle_Start_Fire_1", [this](int) {
        if (_crowbarMelee && _crowbarMelee->AllowFireByEvent()) {
            _crowbarMelee->FireByEvent();
        }
    });
    OnEvent("Handle_Melee_1_End", [this](int) {
        if (_crowbarMelee && _crowbarMelee->AllowMultipleHitAnim()) {
            SetHitCount(1);
        }
    });
    OnEvent("Handle_Melee_2_End", [this](int) {
        if (_crowbarMelee && _crowbarMelee->AllowMultipleHitAnim()) {
            SetHitCount(0);
        }
    });
}

void HandEventHandle::OnStart() {
    if (!_crowbarMelee) {
        return;
    }
    Gun& gun = *_crowbarMelee->gun;
    // Listening to the value restarts the timer for changes made elsewhere too, such as the reset
    // in Gun::SetActive.
    gun.HitCount.Subscribe([this](int) { lastHitCountChange_ = engine::Time::RealNow(); }).AddTo(*this);
    gun.ForwardHitCount(*this);
}

void HandEventHandle::OnUpdate() {
    if (_crowbarMelee && _crowbarMelee->IsEnabled() && _crowbarMelee->gun->HitCount.Value() == 1 &&
        engine::Time::RealNow() - lastHitCountChange_ >= ComboResetSeconds) {
        SetHitCount(0);
    }
}

void HandEventHandle::SetHitCount(int value) {
    _crowbarMelee->gun->HitCount.SetValue(value);
}

} // namespace Grimhollow
