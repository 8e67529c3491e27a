/*
 * Registers the handlers for the arms' clip events when the component is created; each one tests
 * that its weapon is there before acting. Events that end a shot or throw write the gun's
 * HitCount, and the subscriptions made in OnStart pass that number on to the animators, which
 * closes the loop from clip to clip. The per-frame update puts a shuriken combo that was left at 1
 * back to 0.
 */
#include "weapons/guns/ArsenalEventHandle.h"

#include "engine/core/Time.h"
#include "weapons/guns/Gun.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/projectiles/LaunchFromCamera.h"
#include "weapons/projectiles/ShootFireworkFromCamera.h"
#include "weapons/projectiles/ShootFromSawLauncher.h"
#include "weapons/projectiles/ShootFromShuriken.h"
#include "weapons/projectiles/ThrowFromCamera.h"

namespace Grimhollow {

void ArsenalEventHandle::OnCreated() {
    OnEvent("Handle_BolterTheDualFire_Idle_Start", [this](int) {
        // The start of the idle clip also counts as the end of a shot, except during a reload,
        // when the flag stays as it is.
        if (_bolterTheDual && !_bolterTheDual->IsReloading()) {
            _bolterTheDual->_animFireIsDone = true;
        }
    });
    OnEvent("Handle_BolterTheDualFire_LeftHand_IsDone", [this](int) { DualFireDone(0); });
    OnEvent("Handle_BolterTheDualFire_RightHand_IsDone", [this](int) { DualFireDone(1); });
    OnEvent("Handle_ShurikenAtt_1_End", [this](int) {
        // The first clip has to end twice before the combo moves on: the count goes 0 to 1 and
        // nothing happens, then 1 to 2 and SetShurikenHitCount(1) clears it again. Without a
        // shuriken weapon the count does not move.
        if (_shootFromShuriken && ++_shurikenAtk_1_Count >= 2) {
            SetShurikenHitCount(1);
        }
    });
    OnEvent("Handle_ShurikenAtt_2_End", [this](int) {
        if (_shootFromShuriken) {
            SetShurikenHitCount(0);
        }
    });
    OnEvent("Handle_ShootShuriken_1", [this](int) {
        if (_shootFromShuriken && _shootFromShuriken->IsEnabled()) {
            _shootFromShuriken->FireByEvent(ShootFromShuriken::EHand::RightHand);
        }
    });
    OnEvent("Handle_ShootShuriken_2", [this](int) {
        if (_shootFromShuriken && _shootFromShuriken->IsEnabled()) {
            _shootFromShuriken->FireByEvent(ShootFromShuriken::EHand::LeftHand);
        }
    });
    OnEvent("SpawnRocket", [this](int) {
        // The loop does not stop at the first match, so one event gives one rocket only while a
        // single launcher of the list is enabled.
        for (auto& launcher : rocketLaunchers) {
            if (launcher && launcher->IsEnabled()) {
                launcher->SpawnRocket();
            }
        }
    });
    OnEvent("LaunchFirework", [this](int) {
        if (fireworks && fireworks->IsEnabled()) {
            fireworks->LaunchFirework();
        }
    });
    OnEvent("OnMagintEvent", [this](int) {
        if (sawLauncher && sawLauncher->IsEnabled()) {
            sawLauncher->OnMagintEvent();
        }
    });
    OnEvent("SpawnProjectile", [this](int) {
        if (thrower && thrower->IsEnabled()) {
            thrower->SpawnProjectile();
        }
    });
    OnEvent("EnableModel", [this](int) {
        if (thrower && thrower->IsEnabled()) {
            thrower->EnableModel();
        }
    });
}

// Ends one hand's shot: marks the fire clip as done and stores the index for the next one, 0 after
// the left hand and 1 after the right.
void ArsenalEventHandle::DualFireDone(int nextHand) {
    if (!_bolterTheDual) {
        return;
    }
    _bolterTheDual->_animFireIsDone = true;
    _bolterTheDual->gun->HitCount.SetValue(nextHand);
}

// Restarts both the clip count and the combo timer with each change. The caller must have tested
// _shootFromShuriken, which is used here without a check.
void ArsenalEventHandle::SetShurikenHitCount(int value) {
    _shurikenAtk_1_Count = 0;
    lastShurikenChange_ = engine::Time::RealNow();
    _shootFromShuriken->gun->HitCount.SetValue(value);
}

void ArsenalEventHandle::OnStart() {
    // The arms choose the hand of the next shot or throw by "HitCount".
    for (ShootingMechanism* mechanism : {static_cast<ShootingMechanism*>(_bolterTheDual.Get()),
                                         static_cast<ShootingMechanism*>(_shootFromShuriken.Get())}) {
        if (mechanism != nullptr && mechanism->gun) {
            mechanism->gun->ForwardHitCount(*this);
        }
    }
}

void ArsenalEventHandle::OnUpdate() {
    // Only index 1 can go stale. Set to 1 at 10.0 s and not changed since, it falls back to 0 on
    // the first frame at or after 11.0 s.
    if (_shootFromShuriken && _shootFromShuriken->IsEnabled() &&
        _shootFromShuriken->gun->HitCount.Value() == 1 &&
        engine::Time::RealNow() - lastShurikenChange_ >= ComboResetSeconds) {
        SetShurikenHitCount(0);
    }
}

} // namespace Grimhollow
