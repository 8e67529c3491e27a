#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Grimhollow {

class GunSpec;

/// The spread and recoil of one gun. Each ray it hands out leaves the sight at a random angle inside a
/// cone whose half-angle is the current spread; every ray widens the cone, and frames without a shot
/// narrow it again, unless the view is turning fast, which widens it. All angles in degrees.
class AccuracyModifier : public engine::Component {
public:
    /// The spread of accuracy 0 and the recoil of 100 percent.
    static constexpr float SpreadAngleLimit = 3.0f;

    engine::Ref<GunSpec> gunSpec;
    float curSpreadAngle = 0;
    std::int64_t lastFiringFrame = -1;

    float CurrentSpreadAngle() const { return curSpreadAngle; }
    float MinSpreadAngle() const;
    float MaxSpreadAngle() const;
    float RecoilAngle() const;
    float CounterRecoilAngle() const; ///< degrees a second, of recovery or of loss while turning
    float CoolDown() const;
    static float SpreadAngleFromAccuracy(float accuracy);
    static float RecoilAngleFromPercent(int recoil);

    /// The ray of one pellet, using the spread as it stood before it; then the recoil it causes.
    engine::Ray FireSingleShot(const engine::Transform& aimingSight);
    /// A random ray within `recoilAngle` of the sight's forward axis.
    static engine::Ray AdjustAimingRay(const engine::Transform& aimingSight, float recoilAngle);

protected:
    void OnUpdate() override { UpdateSpreadAngle(); }

private:
    void UpdateSpreadAngle();
};

} // namespace Grimhollow
