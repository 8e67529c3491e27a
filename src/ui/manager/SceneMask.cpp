/*
 * Fades one image between clear and opaque on the real clock. StartMasking runs its action once
 * the image is opaque; a later scene load then reaches StartHiding through the subscription made
 * at creation.
 */
#include "ui/manager/SceneMask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Grimhollow {

void SceneMask::OnCreated() {
    engine::Ref<SceneMask> self(this);
    loaded_ = engine::World::Get().sceneLoaded.Connect([self](engine::Scene&) {
        if (self) {
            self->StartHiding();
        }
    });
}

void SceneMask::OnDestroyed() {
    engine::World::Get().sceneLoaded.Disconnect(loaded_);
}

void SceneMask::StartMasking(std::function<void()> actionBehindMask) {
    gameObject().SetActive(true);
    // With nothing to fade, the action still runs, at once, so the caller's flow does not stall.
    if (!image) {
        if (actionBehindMask) {
            actionBehindMask();
        }
        return;
    }
    // A fade-out still running would pull the same alpha back to 0 and then switch the object off.
    engine::Tweens::CancelTarget(*image);
    image->color.a = 0;
    auto tween = engine::Tween::To(&image->color.a, 1.0f, fadingTime).WithTarget(*image);
    tween.WithClock(engine::TimeBase::Real).InGroup(engine::TweenGroup::Interface);
    if (actionBehindMask) {
        tween.OnComplete(std::move(actionBehindMask));
    }
}

void SceneMask::StartHiding() {
    if (!image) {
        gameObject().SetActive(false);
        return;
    }
    engine::Tweens::CancelTarget(*image);
    // A load that ends while the cover is at 0.3 jumps to full before fading out.
    image->color.a = 1;
    engine::Ref<SceneMask> self(this);
    engine::Tween::To(&image->color.a, 0.0f, fadingTime)
        .WithTarget(*image)
        .WithClock(engine::TimeBase::Real)
        .InGroup(engine::TweenGroup::Interface)
        .OnComplete([self] {
            if (self) {
                self->gameObject().SetActive(false);
            }
        });
}

} // namespace Grimhollow
