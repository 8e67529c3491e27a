/*
 * Keeps a small pool of images for each side, in which an inactive object marks a free image.
 * PlayEffect claims one by activating it, and Fade hands it back by deactivating it once its alpha
 * has run out.
 */
#include "weapons/player/PlayBehitEffect2D.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/UiImage.h"

#include <algorithm>

namespace Grimhollow {

void PlayBehitEffect2D::PlayEffect(int dir) {
    if (effect) {
        effect->Play("playerbehit");
    }
    const std::vector<engine::Ref<engine::UiImage>>* side = dir == 1    ? &rights
                                                            : dir == -1 ? &lefts
                                                            : dir == 0  ? &centers
                                                                        : nullptr;
    if (side == nullptr) {
        return;
    }
    // Null entries are skipped, and an empty list acts like one whose images are all in use.
    auto free = std::find_if(side->begin(), side->end(),
                             [](const auto& image) { return image && !image->gameObject().ActiveSelf(); });
    if (free == side->end()) {
        return; // every scratch of that side is still showing
    }
    (*free)->gameObject().SetActive(true);
    (*free)->color.a = 1;
    Run(Fade(*free));
}

engine::Routine PlayBehitEffect2D::Fade(engine::Ref<engine::UiImage> image) {
    // Real time: a blow just before the result screen still fades behind it.
    co_await engine::RealSeconds{HoldSeconds};
    for (float t = 0; t < FadeSeconds && image;) {
        co_await engine::NextFrame{};
        t += engine::Time::UnscaledDelta();
        // The image is tested again because it may have gone during the wait. At t = 0.25 of 1
        // second, alpha is 0.75.
        if (image) {
            image->color.a = std::max(0.0f, 1 - t / FadeSeconds);
        }
    }
    if (image) {
        image->gameObject().SetActive(false);
    }
}

// Without this an image whose fade was stopped would remain active and never be picked again.
void PlayBehitEffect2D::OnDisabled() {
    for (const auto* side : {&lefts, &rights, &centers}) {
        for (const auto& image : *side) {
            if (image) {
                image->gameObject().SetActive(false);
            }
        }
    }
}

} // namespace Grimhollow
