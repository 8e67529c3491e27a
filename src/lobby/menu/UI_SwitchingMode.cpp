/*
 * Covers and uncovers the screen by tweening one image's alpha, with both directions sharing a
 * single fade routine. Covering leaves the image and the touch blocker on, so each ShowLoading
 * needs a later HideLoading to give the screen back.
 */
#include "lobby/menu/UI_SwitchingMode.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Grimhollow {

bool UI_SwitchingMode::IsBlocking() const {
    return imgBlockTouch && imgBlockTouch->ActiveInHierarchy();
}

void UI_SwitchingMode::Fade(float from, float to, float duration, bool ignoreTimeScaled,
                            std::function<void()> done) {
    if (!imgBG) {
        // With no image to fade the completion still runs, at once, so a scene load waiting on it
        // goes ahead.
        if (done) {
            done();
        }
        return;
    }
    imgBG->SetEnabled(true);
    if (imgBlockTouch) {
        imgBlockTouch->SetActive(true);
    }
    imgBG->color.a = from;
    // An unfinished fade on this image is cancelled first, or two tweens would write its alpha in
    // turn.
    engine::Tweens::CancelTarget(*imgBG);
    engine::Ref<engine::UiImage> image = imgBG;
    engine::Tween::FromTo(
        [image](float alpha) {
            if (image) {
                image->color.a = alpha;
            }
        },
        from, to, duration)
        .WithClock(ignoreTimeScaled ? engine::TimeBase::Real : engine::TimeBase::Game)
        .WithTarget(*imgBG)
        .OnComplete(std::move(done));
}

void UI_SwitchingMode::ShowLoading(float duration, bool ignoreTimeScaled, std::function<void()> callback) {
    Fade(0, 1, duration, ignoreTimeScaled, [callback] {
        if (callback) {
            callback();
        }
    });
}

void UI_SwitchingMode::HideLoading(float duration, bool ignoreTimeScaled) {
    // The menu may be destroyed during the fade, so completion goes through a tested Ref.
    engine::Ref<UI_SwitchingMode> self(this);
    Fade(1, 0, duration, ignoreTimeScaled, [self] {
        if (!self) {
            return;
        }
        if (self->imgBG) {
            self->imgBG->SetEnabled(false);
        }
        if (self->imgBlockTouch) {
            self->imgBlockTouch->SetActive(false);
        }
    });
}

} // namespace Grimhollow
