#pragma once

#include "battle/boss/BallisticArc.h"
#include "battle/boss/BossObjectType.h"
#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/pools/IPooledObject.h"

#include <glm/vec3.hpp>

namespace engine {
class AudioSource;
class Camera;
class Collider;
class Transform;
} // namespace engine

#include <glm/vec3.hpp>

namespace Grimhollow {

/// What a boss throws, handed out by a pool: it flies a fixed arc to where the player's gun was at the
/// throw and hurts the player on arrival, unless a weapon shoots it down on the way.
class BossObject : public engine::Component, public Tolvane::IPooledObject, public IResetable {
public:
    float HP = 1000;
    engine::Ref<engine::Camera> mainCamera;
    float currentHP = 1000;
    int damage = 10; ///< to the player on arrival; to each zombie collider an explosion meets
    bool isThrowing = false;
    BossObjectType bossObjectType = BossObjectType::HamlegNormal;
    float height = 2;     ///< metres of the apex above the throw
    float gravity = 9.8f; ///< m/s²; higher is a flatter, quicker throw
    engine::Ref<engine::AudioSource> sfxFlight;
    float time = 0;
    engine::Ref<engine::Collider> collider;
    bool isDestroy = false;
    engine::Ref<engine::Transform> leftSide, rightSide; ///< model orientations for each hand's throw
    engine::Ref<engine::Transform> model;
    float hideTime = 3; ///< seconds a shot-down object stays in sight
    float timerHide = 0;
    /// For the HUD's radar, as for zombies.
    float angle = 0;
    bool isOnScreen = false;
    glm::vec3 dirOnScreen{0};

    const BallisticArc& Arc() const { return arc_; }
    float duration() const { return arc_.duration; }

    void OnObjectSpawn() override;
    void OnObjectDespawn() override;
    virtual void ThrowObject(glm::vec3 posS, bool isLeftHand);
    virtual void TakeDamage(int damageTaken);
    virtual void ObjectHadDestroy();
    /// A retry takes back whatever is still in the air: the new fight starts with nothing thrown.
    void Reset(ResetMode mode) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Arrive();
    void UpdateOnScreen();

    BallisticArc arc_;
};

} // namespace Grimhollow
