/*
 * Scrolls a content rectangle behind a view by writing its anchored position. The drag handlers
 * place the content straight from the pointer, while OnLateUpdate measures the drag's speed and,
 * after release, coasts or springs back to the edge. Distances to the edges are taken in window
 * pixels and divided by WindowScale to get the units of the content's parent. Writes go through
 * MoveTo, which drops the axes that don't scroll. Positions set by code or a scrollbar enter
 * through SetNormalizedPosition and wait in `pending_` while the parent's scale is too small to
 * measure by.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far a pull past the edge shows: less and less as it grows, never more than the view's size.
float RubberDelta(float over, float viewSize) {
    // In a view of 400 a pull of 400 shows as about 142. `viewSize` must not be 0.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Follows a critically damped spring, with a polynomial standing in for the exponential decay.
// `speed` carries over between calls, so each axis needs its own.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True once the step has reached or passed the target; it then stops there instead of swinging
    // back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

} // namespace

RectTransform& ScrollView::View() const {
    return viewport ? *viewport : *gameObject().GetComponent<RectTransform>();
}

// The anchored position is in the units of the content's parent, so it is the parent's scale that
// counts, not the content's own.
glm::vec2 ScrollView::WindowScale() const {
    GameObject* parent = content->gameObject().Parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    glm::vec2 scale = parentRect != nullptr ? parentRect->ComputePlacement().scale : glm::vec2(1, -1);
    // Callers divide by this, so zeros are replaced; y keeps its negative direction.
    return {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? -1 : scale.y};
}

bool ScrollView::Measurable() const {
    GameObject* parent = content->gameObject().Parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    if (parentRect == nullptr) {
        return true;
    }
    // A hundredth of its size is too small to place anything by; below zero its edges swap.
    glm::vec2 scale = parentRect->ComputePlacement().scale;
    return scale.x > 0.01f && scale.y < -0.01f;
}

// How far the content, once moved by `delta`, must still move to cover the view again; zero when
// it does. Input and result are in the parent's units.
glm::vec2 ScrollView::EdgeOffset(glm::vec2 delta) const {
    UiRect c = content->WindowRect(), v = View().WindowRect();
    glm::vec2 scale = WindowScale();
    c.x += delta.x * scale.x;
    c.y += delta.y * scale.y;
    glm::vec2 offset{0};
    // Window pixels first: a content smaller than the view keeps to its left and top edges.
    auto axis = [](float cStart, float cSize, float vStart, float vSize) {
        // For a view from 0 to 400 and content 1000 long, a start of 30 gives -30 and a start of
        // -700 gives 100. Content that fits is pinned to the start, as it could never cover both
        // edges.
        if (cSize <= vSize || cStart > vStart) {
            return vStart - cStart;
        }
        if (cStart + cSize < vStart + vSize) {
            return vStart + vSize - (cStart + cSize);
        }
        return 0.0f;
    };
    if (horizontal) {
        offset.x = axis(c.x, c.width, v.x, v.width);
    }
    if (vertical) {
        offset.y = axis(c.y, c.height, v.y, v.height);
    }
    return offset / scale;
}

void ScrollView::MoveTo(glm::vec2 position) {
    if (!horizontal) {
        position.x = content->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = content->anchoredPosition.y;
    }
    content->anchoredPosition = position;
}

void ScrollView::OnEnabled() {
    if (content) {
        // Keeps a move made while disabled from counting as drag speed in the first frame.
        previous_ = content->anchoredPosition;
    }
}

void ScrollView::OnStart() {
    // The handlers sit in the scrollbars' signals, so they check that this view still exists. Each
    // one passes the other axis through unchanged.
    Ref<ScrollView> self(this);
    if (horizontalScrollbar) {
        horizontalScrollbar->onValueChanged.Connect([self](float value) {
            if (self) {
                self->SetNormalizedPosition({value, self->NormalizedPosition().y});
            }
        });
    }
    if (verticalScrollbar) {
        verticalScrollbar->onValueChanged.Connect([self](float value) {
            if (self) {
                self->SetNormalizedPosition({self->NormalizedPosition().x, value});
            }
        });
    }
}

void ScrollView::OnBeginDrag(const PointerData& data) {
    if (!content || !IsActiveAndEnabled() || dragging_) {
        return;
    }
    dragging_ = true;
    dragPointer_ = data.pointerId;
    // From where the finger went down, so the content stays under it once the drag threshold is passed.
    pointerStart_ = data.pressPosition;
    contentStart_ = content->anchoredPosition;
    // Catching moving content stops its coasting and its spring.
    velocity_ = spring_ = {0, 0};
}

void ScrollView::OnDrag(const PointerData& data) {
    if (!dragging_ || data.pointerId != dragPointer_) {
        return;
    }
    // Rebuilt from the press point each time rather than summed from deltas, so clamping and
    // rubber banding leave no drift when the finger comes back.
    glm::vec2 position = contentStart_ + (data.position - pointerStart_) / WindowScale();
    // EdgeOffset starts from where the content is now, so it gets the difference and not the
    // position.
    glm::vec2 offset = EdgeOffset(position - content->anchoredPosition);
    if (movement == Movement::Clamped) {
        position += offset;
    } else if (movement == Movement::Elastic) {
        glm::vec2 viewSize = View().Size();
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0) {
                // The offset brings the content back to the edge, and the rubber part then lets
                // some of the pull show: -400 in a view of 400 adds -400 + 142.
                position[a] += offset[a] - RubberDelta(offset[a], std::max(viewSize[a], 1.0f));
            }
        }
    }
    MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerData& data) {
    // Another finger's release must not end this drag. The velocity stays, for OnLateUpdate to
    // coast on.
    if (data.pointerId == dragPointer_) {
        dragging_ = false;
        dragPointer_ = -1;
    }
}

void ScrollView::OnLateUpdate() {
    float dt = Time::UnscaledDelta();
    // A zero step would divide by zero in the speed measurement below.
    if (!content || dt <= 0 || !Measurable()) {
        return;
    }
    if (pending_) {
        glm::vec2 wanted = *pending_;
        pending_.reset();
        SetNormalizedPosition(wanted);
    }
    glm::vec2 position = content->anchoredPosition;
    if (dragging_) {
        if (inertia) {
            glm::vec2 measured = (position - previous_) / dt;
            // Smooths the speed over frames: a step of 0.02 s moves it a fifth of the way to the
            // measured one. A finger held still lets it fade, so there is no fling on release. The
            // cap keeps long frames from overshooting.
            velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
        }
    } else {
        glm::vec2 offset = EdgeOffset({0, 0});
        for (int a = 0; a < 2; ++a) {
            // Past the edge the spring replaces coasting; the small tolerance lets it come to
            // rest.
            if (movement == Movement::Elastic && std::abs(offset[a]) > 0.01f) {
                position[a] = SmoothDamp(position[a], position[a] + offset[a], spring_[a], elasticity, dt);
                velocity_[a] = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves 0.5.
                velocity_[a] *= std::pow(decelerationRate, dt);
                // Decay alone would creep on for a long time, so speeds under 1 unit per second
                // become 0.
                velocity_[a] = std::abs(velocity_[a]) < 1 ? 0 : velocity_[a];
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movement == Movement::Clamped) {
            position += EdgeOffset(position - content->anchoredPosition);
        }
        if (position != content->anchoredPosition) {
            MoveTo(position);
        }
    }
    // Taken after this frame's movement, so the next measurement covers just what drags add from
    // here.
    previous_ = content->anchoredPosition;
    FollowScrollbars();
}

glm::vec2 ScrollView::NormalizedPosition() const {
    if (!content) {
        return {0, 0};
    }
    // A waiting position counts as the current one, so a scrollbar that changes one axis keeps the
    // other's request.
    if (pending_) {
        return *pending_;
    }
    UiRect c = content->WindowRect(), v = View().WindowRect();
    float hiddenX = c.width - v.width, hiddenY = c.height - v.height;
    // x is 0 at the left and y is 1 at the top. With 600 pixels hidden and 150 scrolled past the
    // top, y is 0.75. An axis with nothing hidden reports its left or top end.
    return {hiddenX > 0 ? std::clamp((v.x - c.x) / hiddenX, 0.0f, 1.0f) : 0.0f,
            hiddenY > 0 ? std::clamp((c.y + c.height - (v.y + v.height)) / hiddenY, 0.0f, 1.0f) : 1.0f};
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    if (!content) {
        return;
    }
    if (!Measurable()) {
        // A later request replaces this one; OnLateUpdate applies it once the scale is usable.
        pending_ = position;
        velocity_ = {0, 0};
        return;
    }
    pending_.reset();
    UiRect c = content->WindowRect(), v = View().WindowRect();
    // The inverse of NormalizedPosition: y 1 lines up the top edges and y 0 the bottom edges.
    glm::vec2 want{v.x - position.x * std::max(c.width - v.width, 0.0f),
                   v.y + v.height + position.y * std::max(c.height - v.height, 0.0f) - c.height};
    glm::vec2 move = (want - glm::vec2(c.x, c.y)) / WindowScale();
    MoveTo(content->anchoredPosition + move);
    velocity_ = {0, 0};
    FollowScrollbars();
}

void ScrollView::FollowScrollbars() {
    glm::vec2 now = NormalizedPosition();
    if (now == lastReported_) {
        return;
    }
    // Stored before the signal goes out, so a listener that sets the same position again doesn't
    // start another round.
    lastReported_ = now;
    UiRect c = content->WindowRect(), v = View().WindowRect();
    if (horizontalScrollbar) {
        // The handle shows the visible share: 400 of 1000 gives 0.4.
        horizontalScrollbar->SetSize(c.width > 0 ? std::min(1.0f, v.width / c.width) : 1);
        // Set without notifying, or the scrollbar's handler would call SetNormalizedPosition and
        // stop the motion.
        horizontalScrollbar->SetValueWithoutNotify(now.x);
    }
    if (verticalScrollbar) {
        verticalScrollbar->SetSize(c.height > 0 ? std::min(1.0f, v.height / c.height) : 1);
        verticalScrollbar->SetValueWithoutNotify(now.y);
    }
    onValueChanged.Emit(now);
}

} // namespace engine
