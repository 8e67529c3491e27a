#include "ui/anim/UIEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "ui/anim/Waves.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

namespace {

float Noise(float x, float y) {
    // glm's Perlin noise lies in -1..1; the shake wants 0..1 as a sample of a unit noise would give.
    return glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f;
}

} // namespace

float UIEffect::SmoothShakeToApply() const {
    return std::pow(currentshakeAmount_, shakeSmoothingExponent);
}

void UIEffect::OnStart() {
    startScale_ = transform().LocalScale();
    currentshakeAmount_ = shakeAmount;
}

void UIEffect::OnUpdate() {
    float real = engine::Time::UnscaledDelta();
    if (effectType == EffectType::Scale) {
        float p = PingPong(engine::Time::RealNow() * speed, 1);
        transform().SetLocalScale(startScale_ * SmoothStep(startScale_.x, maxScale, p));
        return;
    }
    timer_ += real;
    float s = SmoothShakeToApply();
    // The pattern follows game time (it holds still behind a pause); only the strength decays on real time.
    float at = float(engine::Time::Now()) * shakeFrequency;
    glm::vec3 angles{s * maximumAngularShake.x * (2 * Noise(seed + 3, at) - 1),
                     s * maximumAngularShake.y * (2 * Noise(seed + 4, at) - 1),
                     s * maximumAngularShake.z * (2 * Noise(seed + 5, at) - 1)};
    transform().SetLocalRotation(glm::quat(glm::radians(angles)));
    currentshakeAmount_ = std::clamp(currentshakeAmount_ - shakeRecoverPerSecond * real, 0.0f, 1.0f);
    if (currentshakeAmount_ == 0 && timer_ > delayTime) {
        timer_ = 0;
        currentshakeAmount_ = shakeAmount;
    }
}

} // namespace Grimhollow
