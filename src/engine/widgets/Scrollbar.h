#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class RectTransform;

/// A handle along a track: `value` 0 to 1 says where, `size` 0 to 1 how much of the track it covers.
/// Scroll views drive it and follow it.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Signal<float> onValueChanged;
    Direction direction = Direction::BottomToTop;
    /// Its parent's rectangle is the track.
    Ref<RectTransform> handleRect;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return size_; }
    void SetSize(float size);

    void OnPointerDown(const PointerData& data) override;
    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;

private:
    void Set(float value, bool notify);
    void ShowValue();
    UiRect Track() const;
    float value_ = 0;
    float size_ = 0.2f;
    float grab_ = 0; ///< where on the handle it was taken, 0 to 1
};

} // namespace engine
