#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <vector>

namespace Grimhollow {

class StoreMenu;

/// Keeps the store's section scroll values true to the view's width. A value is a fraction of the way
/// the cards can travel, and that way shortens when a wider window shows more of them, so values worked
/// out for one width stop short of their section on a wider one.
class StoreSectionFit : public engine::Component {
public:
    engine::Ref<StoreMenu> store;
    engine::Ref<engine::RectTransform> viewport, content;
    std::vector<float> sectionStarts; ///< reference units from the content's left edge
    float margin = 40;                ///< reference units left of a section's title when it is scrolled to

    /// Works the values out again when the view's width changed since the last time.
    void Fit();

protected:
    void OnEnabled() override { Fit(); }
    // Late, once the view has fitted itself to the window's shape in this frame's update.
    void OnLateUpdate() override { Fit(); }

private:
    float fittedWidth_ = -1;
};

} // namespace Grimhollow
