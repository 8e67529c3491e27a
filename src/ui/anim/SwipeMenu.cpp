#include "ui/anim/SwipeMenu.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Grimhollow {

namespace {

/// The share of the item spacing within which the bar counts as resting on an item.
constexpr float SelectReach = 0.2f;
/// The share within which a neighbour still pulls the bar towards itself.
constexpr float NeighbourReach = 0.8f;

bool Within(float a, float b, float reach) {
    return a < b + reach && a > b - reach;
}

} // namespace

void SwipeMenu::OnStart() {
    component_.clear();
    for (int i = 0; i < transform().ChildCount(); ++i) {
        engine::Transform& child = transform().Child(i);
        component_.emplace_back(child);
        child.SetLocalScale({normalScale.x, normalScale.y, 0});
    }
    std::size_t n = component_.size();
    distanceBetweenComponent_ = n > 1 ? 1.0f / float(n - 1) : 1.0f;
    pos_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        pos_[i] = distanceBetweenComponent_ * float(i);
    }
}

void SwipeMenu::OnUpdate() {
    if (!scrollbar) {
        return;
    }
    // A finger or the mouse on the screen is dragging the bar: follow it instead of pulling against it.
    if (!engine::Input::Get().Pointers().empty()) {
        scrollPos_ = scrollbar->Value();
    } else {
        SnapToPos();
    }
    SelectNearest();
    AnimateItem();
}

void SwipeMenu::SelectNearest() {
    float reach = distanceBetweenComponent_ * SelectReach;
    for (std::size_t i = 0; i < pos_.size(); ++i) {
        if (Within(scrollPos_, pos_[i], reach)) {
            selectedIndex_ = int(i);
        }
    }
}

void SwipeMenu::SnapToPos() {
    if (!scrollbar) {
        return;
    }
    float d = distanceBetweenComponent_;
    float delta = engine::Time::UnscaledDelta();
    for (std::size_t i = 0; i < pos_.size(); ++i) {
        bool selected = int(i) == selectedIndex_;
        float reach = d * (selected ? SelectReach : NeighbourReach);
        if (!Within(scrollPos_, pos_[i], reach)) {
            continue;
        }
        float factor = snapSpeed * (selected ? 2.0f : 1.0f) * delta;
        float value = scrollbar->Value();
        scrollbar->SetValue(value + (pos_[i] - value) * std::clamp(factor, 0.0f, 1.0f));
        scrollPos_ = scrollbar->Value();
    }
}

void SwipeMenu::AnimateItem() {
    if (scrollPos_ < 0 || scrollPos_ > 1) {
        return;
    }
    float d = distanceBetweenComponent_;
    for (std::size_t i = 0; i < component_.size(); ++i) {
        float b = std::abs(pos_[i] - scrollPos_);
        if (!component_[i] || b >= d) {
            continue; // items farther away keep their last scale
        }
        glm::vec2 scale = selectedScale + std::clamp(b / d, 0.0f, 1.0f) * (normalScale - selectedScale);
        component_[i]->SetLocalScale({scale.x, scale.y, 0});
    }
}

} // namespace Grimhollow
