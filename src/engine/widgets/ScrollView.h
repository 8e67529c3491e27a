#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandlers.h"

#include <glm/vec2.hpp>

#include <optional>

namespace engine {

class RectTransform;
class Scrollbar;

/// Moves a content rectangle inside a viewport by dragging, with inertia after release and, at the
/// edges, an elastic pull back or a hard clamp. Runs on real time, so lists scroll behind a pause.
/// Controls inside it may pass their drags on through OnBeginDrag, OnDrag and OnEndDrag.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible window onto the content; its own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Seconds to pull back from past an edge. Shorter feels stiffer.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of speed kept after one second of coasting; 0 stops at once.
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Raised with the normalized position whenever the content moves.
    Signal<glm::vec2> onValueChanged;

    /// 0 to 1 on each axis: x from the left edge, y from the bottom (1 shows the top).
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;

protected:
    void OnEnabled() override;
    /// Follows its scrollbars from here on: set them before the view's first frame.
    void OnStart() override;
    void OnLateUpdate() override;

private:
    RectTransform& View() const;
    /// Content units per window pixel on each axis (y negative, window y grows downwards).
    glm::vec2 WindowScale() const;
    /// Whether the view is drawn at a size its window rectangles can be measured by: a screen popping in
    /// passes through a collapsed and, with an overshooting ease, a mirrored scale on its first frames.
    bool Measurable() const;
    /// How far the content, moved by `delta` (content units), must move back to sit inside the view.
    glm::vec2 EdgeOffset(glm::vec2 delta) const;
    void MoveTo(glm::vec2 position);
    void FollowScrollbars();

    bool dragging_ = false;
    int dragPointer_ = -1;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 velocity_{0};
    glm::vec2 previous_{0};
    glm::vec2 spring_{0}; ///< the elastic pull's own speed
    glm::vec2 lastReported_{-1};
    /// A position asked for while the view could not be measured, applied once it can.
    std::optional<glm::vec2> pending_;
};

} // namespace engine
