#pragma once

#include "framework/singletons/GlobalReference.h"

#include <glm/vec3.hpp>

namespace Grimhollow {

/// Jolts the camera with smooth noise whose strength decays with game time; explosions and thrown
/// objects set the strength (0 to 1) directly.
class CameraShaker : public Tolvane::GlobalReference<CameraShaker> {
public:
    glm::vec3 maximumTranslationShake{1, 1, 1}; ///< metres at full strength
    glm::vec3 maximumAngularShake{15, 15, 15};  ///< degrees at full strength
    float shakeFrequency = 25;                  ///< noise steps a second; higher rattles
    float shakeSmoothingExponent = 1;           ///< above 1 keeps weak shakes weaker
    float shakeRecoverPerSecond = 1;            ///< strength lost a game second
    float currentShakeAmount = 0;
    float seed = 0;

    void DoCameraShake(float shakeAmount) { currentShakeAmount = shakeAmount; }
    float SmoothShakeToApply() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    /// Smooth noise in [-1, 1] along the time axis of one of six channels.
    float Noise(float channel, float t) const;
};

} // namespace Grimhollow
