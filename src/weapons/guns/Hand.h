#pragma once

#include "battle/wave/IResetable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace Grimhollow {

class ShootingMechanism;

/// The first-person arms: drives their animator for the weapon in hand and turns the clips' events
/// (reload done, arms up, arms down) into events the weapons follow. Several weapons may share one
/// pair of arms: each event is meant for the weapon it belongs to, which the hand keeps track of (the
/// weapon raised last holds it; the end of a lowering belongs to the weapon lowered).
class Hand : public engine::Component, public IResetable {
public:
    // Parameter ids, hashed once; the weapons use them for their own animators too.
    static constexpr int IdleKeyHash = engine::Animator::StringToHash("i1");
    static constexpr int ShootKeyHash = engine::Animator::StringToHash("s1");
    static constexpr int ReloadKeyHash = engine::Animator::StringToHash("Reload");
    static constexpr int ReloadScaleKeyHash = engine::Animator::StringToHash("ReloadSpeedScale");
    static constexpr int ShootScaleKeyHash = engine::Animator::StringToHash("ShootSpeedScale");
    static constexpr int IsActiveKeyHash = engine::Animator::StringToHash("IsActive");
    static constexpr int WeaponTypeKeyHash = engine::Animator::StringToHash("WeaponType");
    static constexpr int ReloadCountKeyHash = engine::Animator::StringToHash("ReloadCount");
    static constexpr int ReloadTypeKeyHash = engine::Animator::StringToHash("ReloadType");
    static constexpr int HitCountKeyHash = engine::Animator::StringToHash("HitCount");
    static constexpr int HandUpKeyHash = engine::Animator::StringToHash("HandUp");
    static constexpr int ReChargingKeyHash = engine::Animator::StringToHash("ReCharging");
    static constexpr const char* HandDownState = "Armature_HandDown_01";
    /// A normalised time beyond a clip's end event (events are crossed from where a state starts).
    static constexpr float JustPastTheEnd = 1.01f;

    engine::Ref<engine::MeshRenderer> handRenderer;
    engine::Ref<engine::Animator> anim;

    engine::Subject<engine::Unit> OnAnimEventReloadDone;
    engine::Subject<engine::Unit> OnEndHandUp;
    engine::Subject<engine::Unit> OnEndHandDown;

    /// The arms are fully raised: only then do weapons fire or advance a reload.
    bool IsHandReady() const { return isHandReady_; }

    void PlayIdleAnim();
    void PlayShootAnim();
    void PlayReloadAnim();
    void PlayRechargeAnim(bool flag);
    void SetReloadSpeedScale(float value);
    void SetShootSpeedScale(float value);
    void SetHandUp(int weaponType, int reloadType);
    void PlayHandUp();
    void PlayHandDown();
    void SetActive(bool value);
    void Reset(ResetMode mode) override;

    // The clips' events.
    void AnimEventReloadDone();
    void EndHandUp();
    void EndHandDown();

    /// The weapon being raised into these arms, and the one being lowered out of them.
    void Hold(ShootingMechanism& weapon) { holder_ = &weapon; }
    void Lower(ShootingMechanism& weapon) { lowered_ = &weapon; }
    const ShootingMechanism* Holder() const { return holder_.Get(); }
    const ShootingMechanism* Lowered() const { return lowered_.Get(); }

protected:
    void OnCreated() override;

private:
    engine::Ref<ShootingMechanism> holder_;
    engine::Ref<ShootingMechanism> lowered_;
    bool isHandReady_ = false;
};

} // namespace Grimhollow
