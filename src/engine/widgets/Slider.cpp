/*
 * Keeps a value between two limits and shows it by moving the anchors of a fill and a handle.
 * Presses and drags go through FollowPointer, which turns the pointer's place on the track into a
 * fraction and hands that to the same Set that code uses. Set limits and rounds the value, places
 * the rectangles and only then raises the signal, so handlers see the finished state.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Axis 0 for horizontal directions, 1 for vertical; reversed ones count from the far end.
int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

} // namespace

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Descending limits work too: from 10 to 0, the value 7
    // gives -3 / -10 = 0.3.
    return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    // The limits may descend, while std::clamp needs its lower bound first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) {
        value = std::round(value);
    }
    if (value == value_) {
        return;
    }
    value_ = value;
    ShowValue();
    if (notify) {
        onValueChanged.Emit(value_);
    }
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    int axis = AxisOf(direction);
    bool reversed = Reversed(direction);
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {1, 1};
        // A reversed fill grows from the far end: at t = 0.25 it spans 0.75 to 1.
        fillRect->anchorMin[axis] = reversed ? 1 - t : 0;
        fillRect->anchorMax[axis] = reversed ? 1 : t;
    }
    if (handleRect) {
        handleRect->anchorMin = {0, 0};
        handleRect->anchorMax = {1, 1};
        handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = reversed ? 1 - t : t;
    }
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Limits may have been set after the value: bring it inside them quietly.
    Set(value_, false);
    // Set places nothing when the value is unchanged, so the rectangles are brought in line here
    // in any case.
    ShowValue();
}

void Slider::FollowPointer(const PointerData& data) {
    // Tested on each drag step, so a slider blocked in the middle of a drag stops following.
    if (!IsInteractable()) {
        return;
    }
    GameObject* track = handleRect ? handleRect->gameObject().Parent() : nullptr;
    auto* trackRect = track != nullptr ? track->GetComponent<RectTransform>() : nullptr;
    UiRect rect =
        (trackRect != nullptr ? trackRect : gameObject().GetComponent<RectTransform>())->WindowRect();
    int axis = AxisOf(direction);
    float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0) {
        return;
    }
    // Window y grows downwards, so "bottom to top" counts from the rectangle's lower edge.
    float t =
        axis == 0 ? (data.position.x - rect.x) / length : (rect.y + rect.height - data.position.y) / length;
    // A pointer past either end counts as at that end. On a track 200 wide, 50 in gives 0.25, or
    // 0.75 when reversed; with limits 0 and 10 that is 2.5 or 7.5.
    t = std::clamp(Reversed(direction) ? 1 - t : t, 0.0f, 1.0f);
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(const PointerData& data) {
    FollowPointer(data);
}

} // namespace engine
