/*
 * Runs a throw in two stages that share the countdown. Play draws a number, lays it out once and
 * launches the body; each OnUpdate then turns the time left into an alpha, which ShowAlpha writes
 * into the vertices already built. A countdown of zero or less means idle. OnStart has to find the
 * body first, or the number fades without moving.
 */
#include "ui/feedback/DamageTextController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/feedback/WorldTextMesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Grimhollow {

namespace {

engine::Random& Throws() {
    static engine::Random random(0x7468);
    return random;
}

/// A uniformly drawn point inside the unit sphere.
glm::vec3 InsideUnitSphere(engine::Random& random) {
    // Draws from the cube around the sphere and rejects the corners: (0.9, 0.9, 0) has a squared
    // length of 1.62 and is drawn again. About half the draws pass, so the number of draws per
    // throw varies.
    for (;;) {
        glm::vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) {
            return p;
        }
    }
}

glm::vec4 Unpack(std::uint32_t abgr) {
    return {float(abgr & 0xFF) / 255, float((abgr >> 8) & 0xFF) / 255, float((abgr >> 16) & 0xFF) / 255,
            float(abgr >> 24) / 255};
}

} // namespace

void DamageTextController::OnStart() {
    curColor_ = Unpack(style.color);
    rigid_ = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
}

void DamageTextController::Play() {
    int damage = int(Throws().Range(randomDamage.x, randomDamage.y));
    text_.SetStyle(style);
    text_.SetString(std::to_string(damage));
    if (textMesh) {
        FillCentred(text_, textMesh->list);
    }
    countDuration_ = duration;
    if (rigid_) {
        // Clears the last throw's motion so it does not add to this one. The last fade left the
        // body kinematic, and a kinematic body ignores forces, so that state ends before AddForce.
        rigid_->SetVelocity(glm::vec3(0));
        rigid_->SetAngularVelocity(glm::vec3(0));
        rigid_->SetKinematic(false);
        // Lifted by half a unit so that most throws go upwards before they fall.
        rigid_->AddForce(explosionForced * (InsideUnitSphere(Throws()) + glm::vec3(0, 0.5f, 0)));
    }
}

void DamageTextController::OnUpdate() {
    if (testPlay) {
        testPlay = false;
        Play();
    }
    if (countDuration_ <= 0) {
        return;
    }
    countDuration_ -= engine::Time::Delta();
    // Turns time left into time passed: with 0.25 s left of 1 s the curve is read at 0.75. The
    // last frame can read slightly past 1.
    curColor_.a = curve.Evaluate(1 - countDuration_ / duration);
    ShowAlpha();
    if (countDuration_ <= 0 && rigid_) {
        rigid_->SetKinematic(true);
    }
}

void DamageTextController::ShowAlpha() {
    if (!textMesh) {
        return;
    }
    // Without the clamp, a curve value above 1 would give more than 255 and lose its high bits in
    // the shift below.
    auto alpha = std::uint32_t(std::lround(std::clamp(curColor_.a, 0.0f, 1.0f) * 255));
    // The outline fades with the glyphs, or a ghost of the number would stay.
    for (auto& vertex : textMesh->list.vertices) {
        vertex.rgba = (vertex.rgba & 0x00FFFFFFu) | (alpha << 24);
    }
}

} // namespace Grimhollow
