#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class RectTransform;

/// A value between two limits, set by pressing or dragging along it. Setting it from code raises
/// `onValueChanged` too (only when the value actually changes).
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Signal<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Stretched from the start to the value.
    Ref<RectTransform> fillRect;
    /// Placed at the value; its parent's rectangle is the track pointers move along.
    Ref<RectTransform> handleRect;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(const PointerData& data) override;
    void OnBeginDrag(const PointerData&) override {}
    void OnDrag(const PointerData& data) override;

protected:
    void OnEnabled() override;

private:
    void Set(float value, bool notify);
    void ShowValue();
    void FollowPointer(const PointerData& data);
    float value_ = 0;
};

} // namespace engine
