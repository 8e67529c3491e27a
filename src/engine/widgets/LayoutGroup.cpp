/*
 * Measures an object's active children and writes their anchors, sizes and positions.
 * PreferredSize does the measuring, FitToContent turns the result into this object's own size
 * delta, and Arrange uses it to align the block inside the placement it is given. A child that is
 * itself a fitting layout is measured through its own PreferredSize, so nested groups recurse
 * downwards. No measurement is cached, so each call sees the fields as they are now.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/scene/GameObject.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A child's size as it stands, or the size its own fitting layout wants.
glm::vec2 ChildSize(RectTransform& child) {
    auto* layout = child.gameObject().GetComponent<LayoutGroup>();
    // With equal anchors the size delta is the size; a stretched child also needs its parent's
    // size, which Size finds by walking up the chain.
    glm::vec2 size = child.anchorMin == child.anchorMax ? child.sizeDelta : child.Size();
    if (layout != nullptr && layout->IsEnabled()) {
        glm::vec2 wanted = layout->PreferredSize();
        size = {layout->fitWidth ? wanted.x : size.x, layout->fitHeight ? wanted.y : size.y};
    }
    return size;
}

template <class F>
void ForEachChild(const GameObject& object, F&& visit) {
    for (auto& child : object.Children()) {
        // Skipped children take neither a cell nor spacing.
        if (auto* rect = child->GetComponent<RectTransform>(); rect != nullptr && child->ActiveSelf()) {
            visit(*rect);
        }
    }
}

/// Pins the child's top left corner at `at` (reference units from the parent's top left, y down).
void PlaceChild(RectTransform& child, glm::vec2 at, glm::vec2 size) {
    // This overwrites the child's anchors, so a stretched child has a fixed size from here on.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The position is that of the pivot, with y up: at {10, 20}, size {100, 50} and a centred
    // pivot it is {60, -45}.
    child.anchoredPosition = {at.x + child.pivot.x * size.x, -at.y - (1 - child.pivot.y) * size.y};
}

} // namespace

int LayoutGroup::Columns(float innerWidth, int count) const {
    if (columns > 0) {
        return columns;
    }
    // n cells have n - 1 gaps, so one more gap is added to the width before dividing: width 430,
    // cells of 100 and spacing 10 give 440 / 110 = 4. The lower bound keeps the divisor above
    // zero.
    int fit = int(std::floor((innerWidth + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f)));
    // At least 1, because callers divide by the result.
    return std::clamp(fit, 1, std::max(count, 1));
}

glm::vec2 LayoutGroup::PreferredSize() const {
    glm::vec2 total{0}, pad{padding.x + padding.y, padding.z + padding.w};
    int count = 0;
    if (kind == Kind::Grid) {
        ForEachChild(gameObject(), [&](RectTransform&) { ++count; });
        auto* own = gameObject().GetComponent<RectTransform>();
        float width = own != nullptr ? own->Size().x - pad.x : cellSize.x;
        // When the width follows the content it cannot also decide the columns, so such a grid
        // becomes a single row unless `columns` is set.
        int cols = fitWidth && columns == 0 ? std::max(count, 1) : Columns(width, count);
        // Rounds up: 7 children in 3 columns need 3 rows, and no children need 0.
        int rows = (count + cols - 1) / cols;
        total = {cols * cellSize.x + (cols - 1) * spacing.x,
                 rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
        return total + pad;
    }
    int along = kind == Kind::Row ? 0 : 1;
    ForEachChild(gameObject(), [&](RectTransform& child) {
        glm::vec2 size = ChildSize(child);
        // Spacing counts from the second child on: three of 40 with spacing 8 take 136. Across the
        // line the largest child decides.
        total[along] += size[along] + (count++ > 0 ? spacing[along] : 0);
        total[1 - along] = std::max(total[1 - along], size[1 - along]);
    });
    return total + pad;
}

void LayoutGroup::FitToContent() {
    if (!fitWidth && !fitHeight) {
        return;
    }
    auto* own = gameObject().GetComponent<RectTransform>();
    glm::vec2 wanted = PreferredSize();
    if (fitWidth) {
        // Size minus the delta is the part that comes from the anchors. With 300 from the anchors
        // and 500 wanted, the delta becomes 200.
        own->sizeDelta.x = wanted.x - (own->Size().x - own->sizeDelta.x);
    }
    if (fitHeight) {
        own->sizeDelta.y = wanted.y - (own->Size().y - own->sizeDelta.y);
    }
}

void LayoutGroup::Arrange(const RectTransform::Placement& placed) {
    glm::vec2 inner =
        placed.localMax - placed.localMin - glm::vec2(padding.x + padding.y, padding.z + padding.w);
    glm::vec2 content = PreferredSize() - glm::vec2(padding.x + padding.y, padding.z + padding.w);
    // Only spare room is shared out; content that overflows starts at the padding instead of
    // moving out past the left or top.
    glm::vec2 start =
        glm::vec2(padding.x, padding.z) + glm::max(inner - content, glm::vec2(0)) * childAlignment;
    if (kind == Kind::Grid) {
        int count = 0;
        ForEachChild(gameObject(), [&](RectTransform&) { ++count; });
        int cols = Columns(inner.x, count), index = 0;
        ForEachChild(gameObject(), [&](RectTransform& child) {
            // With 3 columns, index 4 lands in column 1 of row 1.
            glm::vec2 cell{float(index % cols), float(index / cols)};
            PlaceChild(child, start + cell * (cellSize + spacing), cellSize);
            ++index;
        });
        return;
    }
    int along = kind == Kind::Row ? 0 : 1, across = 1 - along;
    float cursor = start[along];
    ForEachChild(gameObject(), [&](RectTransform& child) {
        glm::vec2 size = ChildSize(child);
        // Taking the full cross size leaves no free space, so `childAlignment` then has no effect
        // across the line.
        if (controlCrossSize) {
            size[across] = inner[across];
        }
        glm::vec2 at;
        at[along] = cursor;
        // Across the line each child aligns on its own within the line's height (the column's width).
        at[across] =
            (across == 0 ? padding.x : padding.z) + (inner[across] - size[across]) * childAlignment[across];
        PlaceChild(child, at, size);
        cursor += size[along] + spacing[along];
    });
}

} // namespace engine
