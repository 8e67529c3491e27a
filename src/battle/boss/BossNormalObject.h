#pragma once

#include "battle/boss/BossObject.h"

namespace engine {
class Rigidbody;
}

namespace Grimhollow {

/// A thrown ham leg: shot down, it tumbles to the ground and is hidden a few seconds later.
class BossNormalObject : public BossObject {
public:
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::AudioSource> sfxHit;

    void ThrowObject(glm::vec3 posS, bool isLeftHand) override;
    void ObjectHadDestroy() override;

protected:
    void OnCreated() override;
};

} // namespace Grimhollow
