/*
 * Turns the rigid bodies under `building` into records that move from Original to Falling to Slept
 * and back. A hit enters through CheckHit, which hands near pieces to StartFalling; a repeating
 * check then sends pieces that have fallen long enough to GoToSleep. livingPieces holds standing
 * and falling pieces, fallingPieces only the falling ones. Both point into breakablePieces, so
 * anything that resizes that vector must rebuild them.
 */
#include "battle/environment/ShootConstructionBreak.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Grimhollow {

void ShootConstructionBreak::OnCreated() {
    instance_ = engine::Ref<ShootConstructionBreak>(this);
    CollectBreakablePieces();
}

// Without a building all three lists end up empty, and CheckHit then has nothing to do.
void ShootConstructionBreak::CollectBreakablePieces() {
    breakablePieces.clear();
    if (building) {
        for (auto* body : building->gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
            breakablePieces.push_back({engine::Ref<engine::GameObject>(&body->gameObject()),
                                       engine::Ref<engine::Rigidbody>(body), body->transform().Position(),
                                       body->transform().Rotation(), 0, FallingState::Original});
        }
    }
    // The records never move from here on, so the lists may point into them.
    livingPieces.clear();
    fallingPieces.clear();
    for (BreakablePieces& piece : breakablePieces) {
        livingPieces.push_back(&piece);
    }
}

// The check runs on a timer rather than each frame, and its handle is kept so that disabling can
// stop it.
void ShootConstructionBreak::OnEnabled() {
    sleepCheck_ = InvokeRepeating([this] { UpdateFallingTime(); }, 1, 1);
}

void ShootConstructionBreak::OnDisabled() {
    Stop(sleepCheck_);
}

// Distance is taken to the body's position, not its surface, and must be strictly less: with
// radius 1, a piece exactly 1 away stays put. StartFalling leaves livingPieces alone, so calling
// it inside this loop is fine.
void ShootConstructionBreak::CheckHit(glm::vec3 hitPoint, float radius) {
    for (BreakablePieces* piece : livingPieces) {
        if (piece->fallingState == FallingState::Slept || !piece->rigidbody) {
            continue;
        }
        if (glm::distance(hitPoint, piece->rigidbody->transform().Position()) < radius) {
            StartFalling(*piece, hitPoint, radius);
        }
    }
}

void ShootConstructionBreak::StartFalling(BreakablePieces& piece, glm::vec3 hitPoint, float radius) {
    // A kinematic body ignores forces, so this has to come before the push.
    piece.rigidbody->SetKinematic(false);
    piece.rigidbody->WakeUp(); // a standing piece sleeps like the rest of the scenery
    piece.rigidbody->AddExplosionForce(explosionForce, hitPoint, radius, UpwardsModifier);
    piece.startFallingTime = static_cast<float>(engine::Time::Now());
    piece.fallingState = FallingState::Falling;
    // A falling piece can be hit again: it gets a new push and a new start time, but must not be
    // listed twice.
    if (std::find(fallingPieces.begin(), fallingPieces.end(), &piece) == fallingPieces.end()) {
        fallingPieces.push_back(&piece);
    }
}

void ShootConstructionBreak::UpdateFallingTime() {
    auto now = static_cast<float>(engine::Time::Now());
    // Walking backwards keeps the erase below from shifting entries not yet visited.
    for (std::size_t i = fallingPieces.size(); i-- > 0;) {
        BreakablePieces* piece = fallingPieces[i];
        // Sleep comes at the first check past the limit: with 5 seconds, a piece last checked at
        // 4.7 goes at about 5.7.
        if (piece->fallingState != FallingState::Falling || now - piece->startFallingTime < maxFallingTime) {
            continue;
        }
        GoToSleep(*piece);
        fallingPieces.erase(fallingPieces.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase(livingPieces, piece);
    }
}

void ShootConstructionBreak::GoToSleep(BreakablePieces& piece) {
    if (piece.rigidbody) {
        engine::GameObject::Destroy(*piece.rigidbody);
    }
    // The empty ref tells RestoreConstructions to add a new body.
    piece.rigidbody = {};
    piece.fallingState = FallingState::Slept;
    if (piece.gameObject) {
        piece.gameObject->transform().SetPosition(SleepPosition);
    }
}

void ShootConstructionBreak::Reset(ResetMode /*mode*/) {
    RestoreConstructions();
}

void ShootConstructionBreak::RestoreConstructions() {
    livingPieces.clear();
    fallingPieces.clear();
    for (BreakablePieces& piece : breakablePieces) {
        livingPieces.push_back(&piece);
        if (!piece.gameObject) {
            continue;
        }
        if (!piece.rigidbody) {
            piece.rigidbody =
                engine::Ref<engine::Rigidbody>(&piece.gameObject->AddComponent<engine::Rigidbody>());
        }
        // Kinematic again, the piece holds its place against gravity until StartFalling releases
        // it.
        piece.rigidbody->SetKinematic(true);
        piece.gameObject->transform().SetPositionAndRotation(piece.originalPosition, piece.originalRotation);
        piece.startFallingTime = 0;
        piece.fallingState = FallingState::Original;
    }
}

} // namespace Grimhollow
