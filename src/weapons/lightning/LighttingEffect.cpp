/*
 * Builds a bolt as a polyline by recursive midpoint displacement and hands it to the line
 * renderer. StartAction stores the ends, resets both timers and calls Play for the first shape;
 * OnUpdate then fades the line and calls Play again at intervals until the life runs out and the
 * object is switched off.
 */
#include "weapons/lightning/LighttingEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Grimhollow {

void LighttingEffect::StartAction(glm::vec3 begin, glm::vec3 end, float width) {
    BeginPos = begin;
    EndPos = end;
    playing = true;
    alphaMesh = ALPHA_MESH;
    countFlashTime = ALPHA_MESH / float(flashTime);
    if (LightingMesh) {
        LightingMesh->startWidth = LightingMesh->endWidth = width;
    }
    gameObject().SetActive(true);
    Play();
}

void LighttingEffect::Play() {
    points_.clear();
    DrawingLightning(BeginPos, EndPos, TotalDisplace);
    points_.push_back(EndPos);
    if (LightingMesh) {
        LightingMesh->positions = points_;
    }
}

// Appends only the start of each final piece, so neighbours share no duplicate point and Play adds
// the last end. From 20 the scale goes 10, 5, 2, 1: four splits, 16 pieces, 17 points.
void LighttingEffect::DrawingLightning(glm::vec3 start, glm::vec3 end, int displace) {
    if (displace < 2) {
        points_.push_back(start);
        return;
    }
    auto& random = engine::Random::Shared();
    glm::vec3 offset{random.Range(-Rnd, Rnd), random.Range(-Rnd, Rnd), random.Range(-Rnd, Rnd)};
    glm::vec3 mid = (start + end) * 0.5f + offset * float(displace);
    DrawingLightning(start, mid, displace / 2);
    DrawingLightning(mid, end, displace / 2);
}

void LighttingEffect::OnUpdate() {
    if (!playing) {
        return;
    }
    alphaMesh -= engine::Time::UnscaledDelta();
    if (LightingMesh) {
        float alpha = std::max(alphaMesh, 0.0f) / ALPHA_MESH;
        LightingMesh->startColor = {BeginColor.r, BeginColor.g, BeginColor.b, alpha};
        LightingMesh->endColor = {Endcolor.r, Endcolor.g, Endcolor.b, alpha};
    }
    // Checked before the flash timer, so an expired bolt is not redrawn.
    if (alphaMesh <= 0) {
        playing = false;
        gameObject().SetActive(false);
        return;
    }
    countFlashTime -= engine::Time::UnscaledDelta();
    if (countFlashTime <= 0) {
        countFlashTime = ALPHA_MESH / float(flashTime);
        Play();
    }
}

} // namespace Grimhollow
