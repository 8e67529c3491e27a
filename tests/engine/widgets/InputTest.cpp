/*
 * Checks which widget a touch reaches and when it becomes a click. Taps and single pointer events
 * go in at window positions, and the results come back as click counts, button colours and the
 * list of visible widgets. A click needs the same finger to go down and come up on one button,
 * with no cover, mask, scale or lock keeping the touch away from it. Fingers are told apart by the
 * first number given to Feed.
 */
#include "UiFixture.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Mask.h"

using namespace engine;

TEST_F(UiTest, ACoveredOrHiddenButtonTakesNoTap) {
    // One way to change the button or its cover, with the clicks one tap should then give and
    // whether the list of visible widgets should call the button usable. The cases about the
    // button itself hide the cover first, so that it cannot be the reason for a lost tap.
    struct Case {
        const char* name;
        std::function<void(Button&, UiImage& cover)> setup;
        int clicks;
        bool usable;
    } cases[] = {
        {"covered", [](Button&, UiImage&) {}, 0, false},
        {"cover hidden", [](Button&, UiImage& c) { c.gameObject().SetActive(false); }, 1, true},
        {"cover ignores touches", [](Button&, UiImage& c) { c.raycastTarget = false; }, 1, true},
        {"cover in a group letting touches through",
         [](Button&, UiImage& c) { c.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }, 1,
         true},
        {"cover faded out", [](Button&, UiImage& c) { c.gameObject().AddComponent<CanvasGroup>().alpha = 0; },
         1, true},
        {"button at scale 0",
         [](Button& b, UiImage& c) {
             c.gameObject().SetActive(false);
             b.transform().SetLocalScale({0, 0, 1});
         },
         0, false},
        {"button not interactable",
         [](Button& b, UiImage& c) {
             c.gameObject().SetActive(false);
             b.interactable = false;
         },
         0, false},
        {"button in a locked group",
         [](Button& b, UiImage& c) {
             c.gameObject().SetActive(false);
             b.gameObject().AddComponent<CanvasGroup>().interactable = false;
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty world. The fixture's canvas went with the old one, so a
        // new one has to be made before any widget is placed.
        World::Reset();
        UiInput::Reset();
        canvas = &Canvas::Create("Canvas");
        int clicks = 0;
        Button& button = MakeButton("Play", 640, 360, clicks);
        // The cover hides the button's middle, where a tap lands.
        UiImage& cover = Panel("Cover", 670, 360, 100, 100);
        c.setup(button, cover);
        // The cover spans x 620 to 720, so this point lies on both the cover and the button.
        Tap(660, 360);
        EXPECT_EQ(clicks, c.clicks);
        bool listed = false;
        for (const auto& widget : UiSystem::Get().VisibleWidgets()) {
            if (widget.name == "Play") {
                listed = true;
                // A listed button must also be reported correctly. The one at scale 0 is not
                // listed, so its expected value is not compared.
                EXPECT_EQ(widget.usable, c.usable);
            }
        }
        EXPECT_EQ(listed, std::string(c.name) != "button at scale 0");
    }
    // The free half still takes taps while the other half is covered.
    int clicks = 0;
    MakeButton("Free", 300, 300, clicks);
    Panel("Cover", 360, 300, 60, 60);
    // Placed at y 300, the button lies at window y 420. The cover begins at x 330, so a tap at 250
    // meets only the button.
    Tap(250, 420);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AClickNeedsDownAndUpOnTheSameWidgetAndFingersActApart) {
    int a = 0, b = 0;
    MakeButton("A", 200, 360, a);
    MakeButton("B", 600, 360, b);
    // The finger goes down on A and comes up on B, which counts for neither of them.
    Feed(0, 200, 360, PointerPhase::Down);
    Feed(0, 600, 360, PointerPhase::Move);
    Feed(0, 600, 360, PointerPhase::Up);
    EXPECT_EQ(a + b, 0);
    // Two fingers down at once, lifted in the other order: each button clicks once.
    Feed(1, 200, 360, PointerPhase::Down);
    Feed(2, 600, 360, PointerPhase::Down);
    EXPECT_EQ(UiInput::PressedPointerCount(), 2);
    Feed(2, 600, 360, PointerPhase::Up);
    Feed(1, 200, 360, PointerPhase::Up);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // A cancelled touch clicks nothing.
    Feed(3, 200, 360, PointerPhase::Down);
    // A cancel ends the press without a click, even though the finger never left the button.
    Feed(3, 200, 360, PointerPhase::Cancel);
    EXPECT_EQ(a, 1);
}

TEST_F(UiTest, ButtonsShowPressedAndDisabledLooks) {
    int clicks = 0;
    Button& button = MakeButton("Shoot", 640, 360, clicks);
    auto& image = *button.gameObject().GetComponent<UiImage>();
    image.color = {1, 0, 0, 1};
    Step();
    Feed(0, 640, 360, PointerPhase::Down);
    // The pressed colour is there right after the event, without a frame in between.
    EXPECT_FLOAT_EQ(image.color.r, button.pressedColor.r);
    Feed(0, 640, 360, PointerPhase::Up);
    EXPECT_FLOAT_EQ(image.color.r, 1);
    button.interactable = false;
    // Setting the flag is a plain assignment, so a frame is run before the disabled look is
    // checked.
    Step();
    EXPECT_FLOAT_EQ(image.color.a, button.disabledColor.a);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, MasksClipTouchesAndDrawing) {
    auto& viewport = Panel("Viewport", 640, 360, 200, 200);
    viewport.gameObject().AddComponent<Mask>();
    int inside = 0, outside = 0;
    MakeButton("Inside", 100, 100, inside, &viewport.transform());
    // Mostly outside the mask: its visible part still takes a tap, its clipped part does not.
    auto& half = MakeButton("Half", 0, 0, outside, &viewport.transform());
    // Anchored to the middle of the viewport's right edge, so its centre lies at window x 740,
    // exactly on the mask's border.
    half.gameObject().GetComponent<RectTransform>()->anchorMin = {1, 0.5f};
    half.gameObject().GetComponent<RectTransform>()->anchorMax = {1, 0.5f};
    Tap(640, 360);
    // 20 units outside the mask, on the clipped half of the button.
    Tap(760, 360);
    // 20 units inside the mask, on the visible half. It is the only tap of the three that
    // "outside" counts.
    Tap(720, 360);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 1);
    const UiDrawList& list = UiSystem::Get().DrawList();
    ASSERT_FALSE(list.batches.empty());
    const UiBatch& last = list.batches.back();
    // The clip is the viewport's own rectangle: 640 - 100 = 540, and 200 wide.
    EXPECT_EQ(last.clipX, 540);
    EXPECT_EQ(last.clipWidth, 200);
}
