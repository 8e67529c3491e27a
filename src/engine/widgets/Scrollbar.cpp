/*
 * Turns a value and a size into the anchors of a handle, and a drag along the track back into a
 * value. Each new value passes through Set, which clamps it, places the handle and then raises the
 * signal if asked. A press resets the grab point, the start of a drag refines it, and the drag
 * steps rely on it.
 */
#include "engine/widgets/Scrollbar.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace engine {

void Scrollbar::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) {
        return;
    }
    value_ = value;
    ShowValue();
    if (notify) {
        onValueChanged.Emit(value_);
    }
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (!handleRect) {
        return;
    }
    // The handle travels over what its size leaves free: value 0.5 with size 0.2 starts at 0.5 *
    // 0.8 = 0.4 and ends at 0.6.
    int axis = direction == Direction::LeftToRight ? 0 : 1;
    float start = value_ * (1 - size_);
    handleRect->anchorMin = {0, 0};
    handleRect->anchorMax = {1, 1};
    handleRect->anchorMin[axis] = start;
    handleRect->anchorMax[axis] = start + size_;
}

UiRect Scrollbar::Track() const {
    GameObject* track = handleRect ? handleRect->gameObject().Parent() : nullptr;
    auto* rect =
        track != nullptr ? track->GetComponent<RectTransform>() : gameObject().GetComponent<RectTransform>();
    return rect->WindowRect();
}

void Scrollbar::OnPointerDown(const PointerData& data) {
    Selectable::OnPointerDown(data);
    grab_ = 0.5f;
}

void Scrollbar::OnBeginDrag(const PointerData& data) {
    if (!handleRect) {
        return;
    }
    UiRect handle = handleRect->WindowRect();
    float along = direction == Direction::LeftToRight
                      ? (data.pressPosition.x - handle.x) / std::max(handle.width, 1.0f)
                      : (handle.y + handle.height - data.pressPosition.y) / std::max(handle.height, 1.0f);
    // A press on the track beside the handle takes it by the middle.
    grab_ = along >= 0 && along <= 1 ? along : 0.5f;
}

void Scrollbar::OnDrag(const PointerData& data) {
    if (!IsInteractable()) {
        return;
    }
    UiRect track = Track();
    bool horizontal = direction == Direction::LeftToRight;
    float length = horizontal ? track.width : track.height;
    float free = length * (1 - size_);
    // A handle as long as the track has no travel, and the division below would be by zero.
    if (free <= 0) {
        return;
    }
    float at = horizontal ? data.position.x - track.x : track.y + track.height - data.position.y;
    // ShowValue solved for the value: track 200, size 0.2, grab 0.5 and pointer at 100 give (100 -
    // 20) / 160 = 0.5.
    SetValue((at - grab_ * length * size_) / free);
}

} // namespace engine
