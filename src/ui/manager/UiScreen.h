#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

namespace Grimhollow {

/// The root of a screen: an object the screen manager activates and deactivates, and its `border`, the
/// inner panel the entrances move while the backdrop fades. Screens of every subsystem derive from it.
class UiScreen : public engine::Component {
public:
    engine::Ref<engine::RectTransform> border;

    /// Activates the screen and pops its panel in over the backdrop.
    virtual void Show();
    /// Fades the backdrop out and deactivates the screen at once.
    virtual void Hide();
    /// Activates the screen and drops its panel in from above; `onNext` runs when it has landed.
    void DropIn(std::function<void()> onNext = {});
};

} // namespace Grimhollow
