#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// Places the object's active children in a row, a column or a grid, each laid out before the canvas
/// draws. Children keep their own sizes unless the group controls them; an object with `ignoreLayout`
/// set on its RectTransform's group is left where it is.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };
    Kind kind = Kind::Column;
    /// Reference units: left, right, top, bottom.
    glm::vec4 padding{0};
    /// Between children; a grid uses both, a row x and a column y.
    glm::vec2 spacing{0};
    /// Where the block of children sits in the free space: x 0 left to 1 right, y 0 top to 1 bottom.
    glm::vec2 childAlignment{0, 0};
    /// Stretch children across the row's height (the column's width).
    bool controlCrossSize = false;
    /// Resize this object to its children (a list in a scroll view).
    bool fitWidth = false;
    bool fitHeight = false;
    /// Grid cells, reference units.
    glm::vec2 cellSize{100};
    /// Grid columns; 0 fits as many as the width allows.
    int columns = 0;

    /// The size its children need, padding included.
    glm::vec2 PreferredSize() const;
    /// Called by the canvas: sizes this object to its content when asked to.
    void FitToContent();
    /// Called by the canvas with this object's placement: moves the children.
    void Arrange(const RectTransform::Placement& placed);

private:
    int Columns(float innerWidth, int count) const;
};

} // namespace engine
