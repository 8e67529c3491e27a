/*
 * Models a gun's spread as an angle in degrees that grows with each shot and shrinks back over
 * time. FireSingleShot bends the aiming ray at random within the current angle and then adds
 * recoil; UpdateSpreadAngle recovers towards the minimum, or widens the angle while the player
 * turns fast. Limits and rates are derived from gunSpec on each call, so it must be set before
 * use.
 */
#include "weapons/guns/AccuracyModifier.h"

#include "data/weapons/GunSpec.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "weapons/player/Player.h"
#include "weapons/player/TouchLook.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Grimhollow {

float AccuracyModifier::SpreadAngleFromAccuracy(float accuracy) {
    // Accuracy 100 gives no spread and 0 the full SpreadAngleLimit; 75 gives a quarter of it.
    return (100 - accuracy) * SpreadAngleLimit / 100;
}
float AccuracyModifier::RecoilAngleFromPercent(int recoil) {
    return float(recoil) * SpreadAngleLimit / 100;
}
float AccuracyModifier::MinSpreadAngle() const {
    return SpreadAngleFromAccuracy(float(gunSpec->defaultAccuracy));
}
float AccuracyModifier::MaxSpreadAngle() const {
    return SpreadAngleFromAccuracy(float(gunSpec->minAccuracy));
}
float AccuracyModifier::RecoilAngle() const {
    return RecoilAngleFromPercent(gunSpec->recoilPercent);
}
float AccuracyModifier::CounterRecoilAngle() const {
    return RecoilAngleFromPercent(gunSpec->counterRecoilPercent);
}
float AccuracyModifier::CoolDown() const {
    // Seconds between shots: 600 rounds a minute give 0.1.
    return 60.0f / float(gunSpec->fireRateInRpm);
}

engine::Ray AccuracyModifier::FireSingleShot(const engine::Transform& aimingSight) {
    // The ray uses the spread from before this shot; its recoil widens only later ones.
    engine::Ray ray = AdjustAimingRay(aimingSight, curSpreadAngle);
    // No clamp: one step may carry the spread past the maximum; beyond it rays add nothing.
    if (curSpreadAngle < MaxSpreadAngle()) {
        curSpreadAngle += RecoilAngle();
    }
    lastFiringFrame = engine::Time::FrameCount();
    return ray;
}

engine::Ray AccuracyModifier::AdjustAimingRay(const engine::Transform& aimingSight, float recoilAngle) {
    auto& random = engine::Random::Shared();
    glm::vec3 forward = aimingSight.Forward();
    float roll = random.Range(0.0f, 1.0f) * 360.0f;
    // Rolling the up vector about the forward one gives a random axis at right angles to the aim,
    // so the tilt can lead to any side.
    glm::vec3 axis = glm::angleAxis(glm::radians(roll), forward) * aimingSight.Up();
    // Maps the draw to the range from -recoilAngle to +recoilAngle: at angle 4, a draw of 0.75
    // gives 2.
    float tilt = random.Range(0.0f, 1.0f) * recoilAngle * 2 - recoilAngle;
    engine::Ray ray;
    ray.origin = aimingSight.Position();
    ray.direction = glm::normalize(glm::angleAxis(glm::radians(tilt), axis) * forward);
    return ray;
}

void AccuracyModifier::UpdateSpreadAngle() {
    if (lastFiringFrame >= engine::Time::FrameCount()) {
        return; // a ray went out this frame
    }
    float step = engine::Time::Delta() * CounterRecoilAngle();
    auto* player = Player::Instance();
    if (player != nullptr && player->touchLook && player->touchLook->IsFastRotating()) {
        // The clamp also pulls back a spread that recoil carried past the maximum. It needs the
        // minimum not to exceed the maximum, so minAccuracy must not be above defaultAccuracy.
        curSpreadAngle = std::clamp(curSpreadAngle + step, MinSpreadAngle(), MaxSpreadAngle());
    } else if (curSpreadAngle > MinSpreadAngle() + step) {
        curSpreadAngle -= step;
    } else {
        curSpreadAngle = MinSpreadAngle();
    }
}

} // namespace Grimhollow
