#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UiRect.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;

/// Where a widget sits inside its parent's rectangle, in the canvas's reference units with y up:
/// anchors (fractions of the parent, (0,0) its bottom left) give a reference box, the size delta grows it,
/// and the anchored position moves the pivot from the anchors' pivot point. The object's Transform local
/// scale scales the widget and its children about the pivot; a scale of 0 hides it and takes no touch.
/// Fields are plain so tweens may write them; the canvas picks changes up when it next lays out.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    /// Fills the parent.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = anchoredPosition = {0, 0};
    }

    /// The size in reference units (the parent's size between the anchors plus the size delta).
    glm::vec2 Size() const;
    /// The rectangle in window pixels, after every scale on the way to the canvas.
    UiRect WindowRect() const;
    Canvas* FindCanvas() const;

    /// A new active child object with a RectTransform (of the default 100 x 100 size, centred).
    static RectTransform& Create(std::string name, Transform& parent);

    /// How this rectangle maps to the window: window = origin + scale * local, where local is in
    /// reference units from the pivot with y up (so scale.y is negative).
    struct Placement {
        glm::vec2 origin{0};
        glm::vec2 scale{1, -1};
        glm::vec2 localMin{0}, localMax{0}; ///< the rectangle, from the pivot
        UiRect Window() const;
        glm::vec2 ToWindow(glm::vec2 local) const { return origin + scale * local; }
        glm::vec2 ToLocal(glm::vec2 window) const;
    };
    /// This rectangle placed inside a parent placed at `parent`.
    Placement Place(const Placement& parent) const;
    /// Computed up the chain to the canvas; the canvas's own placement when this is the canvas.
    Placement ComputePlacement() const;

private:
    friend class UiSystem;
    /// The object's components that the canvas walk asks about, found once instead of every frame. Kept
    /// while the component count stays and every one found is alive.
    struct Roles {
        std::size_t components = ~std::size_t(0);
        Ref<LayoutGroup> layout;
        Ref<CanvasGroup> group;
        Ref<Mask> mask;
        bool selectable = false;
        static constexpr int MaxGraphics = 4;
        Ref<Graphic> graphics[MaxGraphics];
        int graphicCount = 0;
        int found = 0; ///< references set above, to notice one dying
    };
    const Roles& CurrentRoles() const;
    mutable Roles roles_;
};

} // namespace engine
