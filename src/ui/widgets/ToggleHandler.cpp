/*
 * Sorts pointer input on a toggle into clicks and scrolling. A press stores its time and the
 * release compares against it, while drag events go straight to the scroll view and take no part
 * in the click decision.
 */
#include "ui/widgets/ToggleHandler.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void ToggleHandler::OnStart() {
    // A scrollRect that is already set is kept; if the parents hold none either, the drag handlers
    // do nothing.
    if (!scrollRect) {
        scrollRect = engine::Ref<engine::ScrollView>(gameObject().GetComponentInParent<engine::ScrollView>());
    }
}

void ToggleHandler::OnPointerDown(const engine::PointerData&) {
    clickStart_ = engine::Time::Now();
}

void ToggleHandler::OnPointerUp(const engine::PointerData& data) {
    // Game time: behind a frozen game no time passes, so every release there counts as a click.
    if (toggle && engine::Time::Now() - clickStart_ <= clickThreshold) {
        toggle->OnPointerClick(data);
    }
}

void ToggleHandler::OnBeginDrag(const engine::PointerData& data) {
    if (scrollRect) {
        scrollRect->OnBeginDrag(data);
    }
}

void ToggleHandler::OnDrag(const engine::PointerData& data) {
    if (scrollRect) {
        scrollRect->OnDrag(data);
    }
}

void ToggleHandler::OnEndDrag(const engine::PointerData& data) {
    if (scrollRect) {
        scrollRect->OnEndDrag(data);
    }
}

} // namespace Grimhollow
