/*
 * Sets the transform's local position and angles each frame from six noise channels scaled by the
 * current strength, then lowers that strength. Both are overwritten, so a resting pose belongs on
 * a parent.
 */
#include "weapons/player/CameraShaker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

namespace Grimhollow {

void CameraShaker::OnCreated() {
    GlobalReference::OnCreated();
    seed = engine::Random::Shared().Value();
}

// With an exponent of 2, a strength of 0.5 shakes at 0.25, while 1 stays 1.
float CameraShaker::SmoothShakeToApply() const {
    return std::pow(currentShakeAmount, shakeSmoothingExponent);
}

float CameraShaker::Noise(float channel, float t) const {
    return glm::perlin(glm::vec2(seed + channel, t));
}

void CameraShaker::OnUpdate() {
    float shake = SmoothShakeToApply();
    float t = float(engine::Time::Now()) * shakeFrequency;
    glm::vec3 offset{Noise(0, t), Noise(1, t), Noise(2, t)};
    glm::vec3 angles{Noise(3, t), Noise(4, t), Noise(5, t)};
    transform().SetLocalPosition(maximumTranslationShake * offset * shake);
    transform().SetLocalEulerAngles(maximumAngularShake * angles * shake);
    currentShakeAmount =
        std::clamp(currentShakeAmount - shakeRecoverPerSecond * engine::Time::Delta(), 0.0f, 1.0f);
}

} // namespace Grimhollow
