/*
 * Adds the barrel's looks to the shared blast: Explode swaps the whole model for the cracked one
 * and shakes the camera, and Reset swaps them back. Both run the base version first.
 */
#include "battle/explosives/ExplosiveBarrel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "weapons/player/CameraShaker.h"

#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

void ExplosiveBarrel::OnUpdate() {
    Explosive::OnUpdate();
    // Reset comes before the test, so with both switches set the barrel is made whole and then
    // blown up in the same frame.
    if (reset) {
        Reset(ResetMode::RETRY);
    }
    if (testExplosion && explositionState == 0) {
        explositionState = 1;
        testExplosion = false;
        Explode();
    }
}

void ExplosiveBarrel::Explode() {
    Explosive::Explode();
    if (model) {
        model->SetActive(false);
    }
    if (modelCracked) {
        modelCracked->SetActive(true);
        // A random turn about the vertical keeps neighbouring wrecks from looking alike.
        float turn = float(engine::Random::Shared().Range(0, 360));
        modelCracked->transform().SetLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)));
    }
    if (crackedAnim) {
        crackedAnim->Play("Cracked");
    }
    if (auto* shaker = CameraShaker::Instance()) {
        shaker->DoCameraShake(shakeAmount);
    }
}

void ExplosiveBarrel::Reset(ResetMode mode) {
    Explosive::Reset(mode);
    if (model) {
        model->SetActive(true);
    }
    if (modelCracked) {
        modelCracked->SetActive(false);
        modelCracked->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    explositionState = 0;
    reset = false;
}

void ExplosiveBarrel::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // Later contacts must not repeat the blast.
    if (!IsExploded()) {
        Explode();
    }
}

} // namespace Grimhollow
