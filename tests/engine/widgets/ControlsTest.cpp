/*
 * Works the stock controls the way a player would, by feeding pointer events, text and keys, and
 * then compares the control's state and the events it raised. Widgets are placed with y counted up
 * from the bottom of the 720-unit window, while fed pointer positions count y down from the top,
 * so a widget placed at y 200 is touched at y 520. Positions of children count from the parent's
 * lower left corner. Event handlers write into local variables by reference, so those variables
 * have to outlive the widgets' last event.
 */
#include "UiFixture.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

using namespace engine;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

} // namespace

TEST_F(UiTest, InAToggleGroupTheOldOffComesBeforeTheNewOn) {
    Journal journal;
    auto& group = Box("Tabs", 640, 360, 600, 100).gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& image = Panel("Tab" + std::to_string(i), 100 + 200 * float(i), 50, 180, 80, &group.transform());
        auto& toggle = image.gameObject().AddComponent<Toggle>();
        auto& check = Panel("Check", 90, 40, 20, 20, &image.transform());
        toggle.graphic = Ref<Graphic>(check);
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable is gone by the time the event
        // is raised.
        toggle.onValueChanged.Connect(
            [&journal, i](bool on) { journal.lines.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"0 on", "0 off", "1 on"}));
    // The check mark's enabled state follows the toggle, for the one switched off by the group as
    // well as for the one switched on.
    EXPECT_FALSE(toggles[0]->graphic->IsEnabled());
    EXPECT_TRUE(toggles[1]->graphic->IsEnabled());
    journal.lines.clear();
    TapWidget(toggles[2]->gameObject());
    TapWidget(toggles[2]->gameObject()); // tapping the one that is on keeps it on
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1 off", "2 on"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    journal.lines.clear();
    // Moves the choice from tab 2 to tab 1 without an event, which sets up the tap below.
    toggles[2]->SetIsOnWithoutNotify(false);
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.lines.empty());
    // Until now the group kept its last toggle on. With this set, tapping the one that is on turns
    // it off and leaves the group with none; had tab 1 not been on, the same tap would have turned
    // it on.
    group.allowSwitchOff = true;
    TapWidget(toggles[1]->gameObject());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiTest, SlidersFollowTheirOwnFingersAndRaiseOnlyOnChange) {
    std::vector<Slider*> sliders;
    // Sized before any handler is connected, as the handlers write to it by index.
    std::vector<int> changes(2, 0);
    for (int i = 0; i < 2; ++i) {
        auto& track = Panel("Track" + std::to_string(i), 640, 200 + 300 * float(i), 1000, 40);
        auto& slider = track.gameObject().AddComponent<Slider>();
        slider.minValue = 0;
        slider.maxValue = 10;
        slider.wholeNumbers = true;
        auto& fill = Box("Fill", 0, 0, 0, 0, &track.transform());
        slider.fillRect = Ref<RectTransform>(fill);
        slider.onValueChanged.Connect([&changes, i](float) { ++changes[std::size_t(i)]; });
        sliders.push_back(&slider);
    }
    // Window rows: track 0 at y 520, track 1 at y 220; both span x 140 to 1140.
    Feed(1, 240, 520, PointerPhase::Down);
    Feed(2, 1040, 220, PointerPhase::Down);
    // A track of 1000 pixels for 0 to 10 makes 100 pixels a unit. Finger 1 goes from 240 to 740,
    // values 1 to 6, and finger 2 from 1040 to 540, values 9 to 4. The moves alternate, so a
    // slider that followed the other finger would end on the wrong value.
    for (int step = 1; step <= 5; ++step) {
        Feed(1, 240 + 100 * float(step), 520, PointerPhase::Move);
        Feed(2, 1040 - 100 * float(step), 220, PointerPhase::Move);
    }
    Feed(1, 740, 520, PointerPhase::Up);
    Feed(2, 540, 220, PointerPhase::Up);
    EXPECT_EQ(sliders[0]->Value(), 6);
    EXPECT_EQ(sliders[1]->Value(), 4);
    EXPECT_EQ(changes[0], 6); // 1, 2, ... 6 as the finger moved
    // The fill shows the value by its right anchor: 6 of 10 puts it at 0.6 of the track.
    EXPECT_NEAR(sliders[0]->fillRect->anchorMax.x, 0.6f, 1e-5f);
    // Setting the value it already has raises no event.
    sliders[0]->SetValue(6);
    EXPECT_EQ(changes[0], 6);
    // Rounded to the whole number 7, which differs from 6 and so raises one event.
    sliders[0]->SetValue(7.4f);
    EXPECT_EQ(sliders[0]->Value(), 7);
    EXPECT_EQ(changes[0], 7);
}

TEST_F(UiTest, AScrollViewDragsCoastsAndSpringsBackWithoutClickingItsButtons) {
    auto& view = Panel("List", 640, 360, 400, 300);
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    scroll.horizontal = false;
    auto& content = Box("Content", 0, 0, 400, 1200, &view.transform());
    // Pinned to the top of the view by its own top edge, so anchoredPosition.y is the distance
    // scrolled down: 0 at the top and 1200 - 300 = 900 at the bottom. The normalized position runs
    // the other way, 1 at the top and 0 at the bottom.
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
    scroll.content = Ref<RectTransform>(content);
    int clicks = 0;
    MakeButton("Row", 200, 1100, clicks, &content.transform());
    auto& bar = Panel("Bar", 390, 150, 20, 300, &view.transform()).gameObject();
    auto& scrollbar = bar.AddComponent<Scrollbar>();
    scrollbar.handleRect = Ref<RectTransform>(
        *Panel("Handle", 0, 0, 0, 0, &bar.transform()).gameObject().GetComponent<RectTransform>());
    scroll.verticalScrollbar = Ref<Scrollbar>(scrollbar);
    Step();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-4f);

    // Drag up from the button: the list scrolls, the button does not click.
    Drag(0, 640, 300, 640, 150);
    EXPECT_EQ(clicks, 0);
    float released = content.anchoredPosition.y;
    // The content follows the finger one to one inside its range: 300 - 150 = 150 units.
    EXPECT_NEAR(released, 150, 1);
    EXPECT_GT(scroll.Velocity().y, 100);
    Step(30);
    EXPECT_GT(content.anchoredPosition.y, released + 20); // it coasts on
    Step(300);
    // Compared exactly: coasting has to come to a full stop, not just get slower and slower.
    EXPECT_EQ(scroll.Velocity().y, 0);
    // The handle's share of the track is the visible share of the content, 300 / 1200.
    EXPECT_NEAR(scrollbar.Size(), 0.25f, 1e-3f);
    EXPECT_NEAR(scrollbar.Value(), scroll.NormalizedPosition().y, 1e-4f);

    // Pulled past the top it shows less than it was pulled, and springs back.
    scroll.SetNormalizedPosition({0, 1});
    Feed(1, 640, 300, PointerPhase::Down);
    // Two moves pull the list 200 pixels down from its top. The content must give way, so y is
    // below 0, but by less than the finger went, so y stays above -200.
    Feed(1, 640, 400, PointerPhase::Move);
    Feed(1, 640, 500, PointerPhase::Move);
    EXPECT_LT(content.anchoredPosition.y, 0);
    EXPECT_GT(content.anchoredPosition.y, -200);
    Feed(1, 640, 500, PointerPhase::Up);
    Step(120);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.5f);

    // Clamped: never past the bottom.
    scroll.movement = ScrollView::Movement::Clamped;
    Drag(2, 640, 400, 640, -2000);
    Step(60);
    // The drag asks for 2400 units and gets the 900 there are.
    EXPECT_NEAR(content.anchoredPosition.y, 900, 0.5f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4f);
    // Dragging the scrollbar's handle to the middle of its track scrolls halfway.
    UiRect handle = scrollbar.handleRect->WindowRect();
    // The handle now sits at the bottom of its track. The track is 300 high around window y 360,
    // so bringing the handle's middle there leaves equal room above and below it.
    Drag(3, handle.CenterX(), handle.CenterY(), handle.CenterX(), 360);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.5f, 0.01f);
    // A tap (no drag) on the button clicks it.
    scroll.SetNormalizedPosition({0, 1});
    // Read after the jump to the top, because the row's place in the window moves with the
    // content.
    UiRect row = content.transform().Find("Row")->gameObject().GetComponent<RectTransform>()->WindowRect();
    Tap(row.CenterX(), row.CenterY());
    EXPECT_EQ(clicks, 1);
}

// A screen pops in from scale 0 with an overshooting ease, so its first frames are collapsed or mirrored;
// a scroll asked for then must land where it was asked once the screen stands at its size.
TEST_F(UiTest, AScrollAskedForWhileTheViewIsCollapsedOrMirroredLandsOnceItStands) {
    // Fully collapsed, mirrored, and so small that dividing by the scale would blow up any error.
    for (float popScale : {0.0f, -0.08f, 0.004f}) {
        auto& view = Panel("Row", 640, 360, 400, 300);
        auto& scroll = view.gameObject().AddComponent<ScrollView>();
        scroll.vertical = false;
        scroll.movement = ScrollView::Movement::Clamped;
        auto& content = Box("Cards", 0, 0, 2000, 300, &view.transform());
        content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
        scroll.content = Ref<RectTransform>(content);
        Step();
        view.transform().SetLocalScale(glm::vec3(popScale, popScale, 1));
        scroll.SetNormalizedPosition({0.25f, 0});
        // The position asked for is reported back at once, although the view has no usable size
        // yet.
        EXPECT_NEAR(scroll.NormalizedPosition().x, 0.25f, 1e-4f) << popScale;
        // Frames that pass while the view is still collapsed must not lose the request or clamp it
        // away.
        Step(2);
        view.transform().SetLocalScale(glm::vec3(1));
        Step(2);
        // The cards are 2000 wide in a view of 400, so there are 1600 units to scroll, and a
        // quarter of that moves the content 400 to the left.
        EXPECT_NEAR(content.anchoredPosition.x, -400, 0.5f) << popScale;
        EXPECT_NEAR(scroll.NormalizedPosition().x, 0.25f, 1e-4f) << popScale;
        // The next round builds its view in the same place, so this one is taken out of the way.
        view.gameObject().SetActive(false);
    }
}
TEST_F(UiTest, TextInputTakesTypedTextAndKeys) {
    auto& field = Panel("Days", 640, 360, 300, 50);
    auto& input = field.gameObject().AddComponent<TextInput>();
    auto& label = Box("Text", 150, 25, 300, 50, &field.transform()).gameObject().AddComponent<UiText>();
    input.textComponent = Ref<UiText>(label);
    input.content = TextInput::Content::Integer;
    input.characterLimit = 4;
    std::string submitted, ended;
    input.onSubmit.Connect([&](const std::string& s) { submitted = s; });
    input.onEndEdit.Connect([&](const std::string& s) { ended = s; });
    UiInput::FeedText("12");
    EXPECT_EQ(input.GetText(), ""); // not focused yet
    TapWidget(field.gameObject());
    EXPECT_TRUE(UiInput::WantsTextInput());
    UiInput::FeedText("-1a2b345");
    // Letters are dropped one by one, not the whole text, and the limit of 4 counts the minus
    // sign: "-123" is full, so 4 and 5 are refused.
    EXPECT_EQ(input.GetText(), "-123");
    // The label shows the caret as a bar, which is not part of the input's own text.
    EXPECT_EQ(label.GetText(), "-123|");
    // The caret moves between 2 and 3, so Backspace removes the 2 and not the last digit.
    UiInput::FeedKey(UiKey::Left);
    UiInput::FeedKey(UiKey::Backspace);
    EXPECT_EQ(input.GetText(), "-13");
    UiInput::FeedKey(UiKey::Enter);
    // Enter raises both events, submit and end of editing, and gives up the focus.
    EXPECT_EQ(submitted, "-13");
    EXPECT_EQ(ended, "-13");
    EXPECT_FALSE(UiInput::WantsTextInput());

    input.content = TextInput::Content::Standard;
    // 0 means no limit: the text grows past the earlier four characters. The caret starts at the
    // end, as the new text lands after "-13".
    input.characterLimit = 0;
    input.Focus();
    UiInput::FeedText("ใช่ 好");
    UiInput::FeedKey(UiKey::Backspace);
    // Backspace takes the last character whole, though it is three bytes in UTF-8, and leaves the
    // space before it.
    EXPECT_EQ(input.GetText(), "-13ใช่ ");
    Tap(50, 50); // elsewhere
    EXPECT_FALSE(input.IsFocused());
}

TEST_F(UiTest, ADropdownOpensPicksAndCloses) {
    auto& box = Panel("Language", 640, 500, 300, 50);
    auto& dropdown = box.gameObject().AddComponent<Dropdown>();
    auto& caption = Box("Caption", 150, 25, 300, 50, &box.transform()).gameObject().AddComponent<UiText>();
    dropdown.captionText = Ref<UiText>(caption);
    dropdown.options = {"English", "Русский", "ไทย"};
    // Puts the text of the current option, the first one, into the caption after the options were
    // filled in.
    dropdown.RefreshShownValue();
    std::vector<int> picked;
    dropdown.onValueChanged.Connect([&](int v) { picked.push_back(v); });
    EXPECT_EQ(caption.GetText(), "English");
    TapWidget(box.gameObject());
    // Stops the test if the list is shut, since the next tap aims at a row of the open list. The
    // box is centred at window y 720 - 500 = 220 and is 50 high, so its bottom edge is at 245.
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list opens under the box: the third option's row is 2.5 rows below its bottom edge.
    Tap(640, 245 + 48 * 2.5f);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(caption.GetText(), "ไทย");
    TapWidget(box.gameObject());
    // A tap outside shuts the list without picking: the last check finds no entry for it between 2
    // and 0.
    Tap(50, 50);
    EXPECT_FALSE(dropdown.IsExpanded());
    // Setting the value from code raises the event as well.
    dropdown.SetValue(0);
    EXPECT_EQ(picked, (std::vector<int>{2, 0}));
}
