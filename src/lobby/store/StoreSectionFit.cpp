/*
 * Recomputes the store's section scroll values, but only when the view's width differs from the
 * last one fitted, so calling Fit each frame costs little.
 */
#include "lobby/store/StoreSectionFit.h"

#include "lobby/store/StoreMenu.h"

#include <algorithm>

namespace Grimhollow {

void StoreSectionFit::Fit() {
    if (!store || !viewport || !content) {
        return;
    }
    float width = viewport->Size().x;
    if (width == fittedWidth_) {
        return;
    }
    fittedWidth_ = width;
    // With content 3000 wide and a view of 1000, travel is 2000, and a section at 1040 with margin
    // 40 gets 0.5. The floor of 1 avoids dividing by zero when everything fits.
    float travel = std::max(1.0f, content->Size().x - width);
    store->sectionPos.clear();
    for (float start : sectionStarts) {
        store->sectionPos.push_back(std::clamp((start - margin) / travel, 0.0f, 1.0f));
    }
}

} // namespace Grimhollow
