#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Scrollbar;
class Transform;
} // namespace engine

namespace Grimhollow {

/// A carousel over a scroll bar: the menu's children sit at even scroll positions; while nothing holds
/// the screen the bar eases to the nearest child, and the child nearest the bar grows to `selectedScale`.
class SwipeMenu : public engine::Component {
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    float snapSpeed = 0.1f; ///< share of the way covered a real second (twice as much for the selected child)
    glm::vec2 selectedScale{1.1f, 1.1f};
    glm::vec2 normalScale{0.7f, 0.7f};

    int SelectedIndex() const { return selectedIndex_; }
    float ScrollPos() const { return scrollPos_; }
    const std::vector<float>& Positions() const { return pos_; }

    void SnapToPos();
    void AnimateItem();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SelectNearest();

    std::vector<engine::Ref<engine::Transform>> component_;
    std::vector<float> pos_;
    float distanceBetweenComponent_ = 0;
    float scrollPos_ = 0;
    int selectedIndex_ = 0;
};

} // namespace Grimhollow
