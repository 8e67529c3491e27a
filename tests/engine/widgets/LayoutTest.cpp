/*
 * Builds widgets through the UiTest fixture and compares their window rectangles with positions
 * worked out by hand. Reference coordinates have y up from the bottom left, while WindowRect() has
 * y down from the top left, so expected tops are the window height minus the upper edge. The
 * layout test reuses one column for column, row and grid, so each stage inherits the settings left
 * by the one before. Refresh() follows each round of changes there, before rectangles are read.
 */
#include "UiFixture.h"

#include "engine/widgets/LayoutGroup.h"

#include <cmath>

using namespace engine;

namespace {

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

} // namespace

TEST_F(UiTest, AnchorsFollowTheWindowAtEveryShape) {
    // A corner badge 20 units in from the top right, a bar stretched across the bottom with 40 units of
    // margin, and a centred dialog.
    auto& badge = Box("Badge", 0, 0, 100, 50);
    badge.anchorMin = badge.anchorMax = badge.pivot = {1, 1};
    badge.anchoredPosition = {-20, -20};
    auto& bar = Box("Bar", 0, 0, 0, 0);
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    // With the anchors stretched across the width, sizeDelta.x is added to the parent's width. At
    // 1280 units the bar is 1200 wide, and the centred pivot leaves 40 on each side.
    bar.sizeDelta = {-80, 60};
    bar.anchoredPosition = {0, 10};
    auto& dialog = Box("Dialog", 0, 0, 400, 300);
    dialog.anchorMin = dialog.anchorMax = {0.5f, 0.5f};

    struct Case {
        int w, h;
        float match;
        float scale; ///< window pixels per reference unit
    } cases[] = {
        {1280, 720, 0.5f, 1}, {2560, 1080, 1, 1.5f},               // matched on height
        {2560, 1080, 0, 2},                                        // matched on width
        {1024, 768, 0, 0.8f}, {2560, 1080, 0.5f, std::sqrt(3.0f)}, // halfway in log space between 2 and 1.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        UiSystem::Get().SetWindowSize(c.w, c.h);
        // Match 0 scales by width alone and 1 by height alone. For 2560x1080 against 1280x720
        // these give 2 and 1.5.
        canvas->matchWidthOrHeight = c.match;
        float s = c.scale, w = float(c.w), h = float(c.h);
        EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
        // At 1024x768 and scale 0.8 the badge lands at x 1024 - 96 = 928, y 16, and measures
        // 80x40.
        ExpectRect(badge.WindowRect(), w - 120 * s, 20 * s, 100 * s, 50 * s);
        ExpectRect(bar.WindowRect(), 40 * s, h - 70 * s, w - 80 * s, 60 * s);
        ExpectRect(dialog.WindowRect(), w / 2 - 200 * s, h / 2 - 150 * s, 400 * s, 300 * s);
    }
}

TEST_F(UiTest, ScaleShrinksAWidgetAndItsChildrenAboutThePivot) {
    auto& parent = Box("Parent", 640, 360, 200, 100);
    auto& child = Box("Child", 0, 0, 50, 50, &parent.transform());
    child.anchorMin = child.anchorMax = {1, 1};
    parent.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(parent.WindowRect(), 590, 335, 100, 50);
    // The child's centre sits on the parent's top right corner, which after scaling is (690, 335).
    // Half of its scaled 25 units is taken off both ways.
    ExpectRect(child.WindowRect(), 677.5f, 322.5f, 25, 25);
}

TEST_F(UiTest, RowsColumnsAndGridsPlaceTheirChildren) {
    auto& column = Box("Column", 640, 360, 300, 400);
    auto& layout = column.gameObject().AddComponent<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Column;
    layout.padding = {10, 10, 20, 20};
    layout.spacing = {0, 5};
    layout.childAlignment = {0.5f, 0};
    for (int i = 0; i < 3; ++i) {
        Box("Item" + std::to_string(i), 0, 0, 100 + 50 * i, 40, &column.transform());
    }
    auto& hidden = Box("Hidden", 0, 0, 100, 40, &column.transform());
    hidden.gameObject().SetActive(false);
    UiSystem::Get().Refresh();
    // Column top at 160 + padding 20; each row 40 + 5; centred across the 280 inner width.
    for (int i = 0; i < 3; ++i) {
        auto* item =
            column.transform().Find("Item" + std::to_string(i))->gameObject().GetComponent<RectTransform>();
        float width = 100 + 50 * float(i);
        ExpectRect(item->WindowRect(), 640 - width / 2, 180 + 45 * float(i), width, 40);
    }

    layout.kind = LayoutGroup::Kind::Row;
    // The children now fill the inner height, 400 - 20 - 20 = 360, instead of keeping their own
    // 40.
    layout.controlCrossSize = true;
    layout.fitWidth = true;
    UiSystem::Get().Refresh();
    // Fitted: 10 + 100 + 150 + 200 + 2 * 0 spacing + 10.
    EXPECT_NEAR(column.Size().x, 470, 0.01f);
    auto* last = column.transform().Find("Item2")->gameObject().GetComponent<RectTransform>();
    ExpectRect(last->WindowRect(), 640 - 235 + 10 + 250, 180, 200, 360);

    layout.kind = LayoutGroup::Kind::Grid;
    layout.fitWidth = false;
    // Fitting had made the column 470 wide, and the grid figures below need 300 again.
    column.sizeDelta = {300, 400};
    layout.cellSize = {80, 80};
    layout.spacing = {10, 10};
    layout.childAlignment = {0, 0};
    UiSystem::Get().Refresh();
    // 280 inner units take three 80-unit cells with 10 between; the third item starts the first row's end.
    auto* third = column.transform().Find("Item2")->gameObject().GetComponent<RectTransform>();
    ExpectRect(third->WindowRect(), 490 + 10 + 180, 180, 80, 80);
    layout.columns = 2;
    UiSystem::Get().Refresh();
    // With two columns item 2 wraps to the second row: x 490 + 10, y 180 + 80 + 10.
    ExpectRect(third->WindowRect(), 500, 270, 80, 80);
}
