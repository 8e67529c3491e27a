#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace Grimhollow {

/// Keeps an object moving on its own: a shake that fades and comes back, or a gentle pulse of scale.
class UIEffect : public engine::Component {
public:
    enum class EffectType { Shake = 0, Scale = 1 };

    EffectType effectType = EffectType::Shake;
    float speed = 3;           ///< pulse cycles a second of real time
    float maxScale = 1.05f;    ///< the pulse's largest scale, relative to the start
    float shakeAmount = 0.8f;  ///< strength at a shake's start, 0 to 1
    float shakeFrequency = 10; ///< noise samples a second of game time
    float shakeSmoothingExponent = 1;
    float shakeRecoverPerSecond = 1;           ///< strength lost a second of real time
    glm::vec3 maximumAngularShake{15, 15, 15}; ///< degrees at full strength
    float delayTime = 2;                       ///< seconds of real time from one shake's start to the next
    float seed = 0;

    float SmoothShakeToApply() const;
    float CurrentShakeAmount() const { return currentshakeAmount_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    glm::vec3 startScale_{1};
    float timer_ = 0;
    float currentshakeAmount_ = 0;
};

} // namespace Grimhollow
