/*
 * Checks what the interface hands to the renderer, and what decides its contents: which changes
 * rebuild the draw list, how images turn into vertices, and how canvases are ordered. The tests
 * read vertices, batches and the list's version straight from UiSystem, so the expected numbers
 * follow from the rectangles set up here. The console test also goes through the list of visible
 * widgets, which carries their text. Vertex positions are in window units with y growing
 * downwards.
 */
#include "UiFixture.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Console.h"

using namespace engine;

TEST_F(UiTest, TheDrawListIsRebuiltOnlyAfterAChangeAndBatchesBySpriteSheet) {
    Image sheet(64, 64);
    for (int i = 0; i < 3; ++i) {
        auto& icon = Panel("Icon" + std::to_string(i), 100 + 100 * float(i), 600, 64, 64);
        icon.sprite.image = Ref<Image>(sheet);
        // Each icon shows a 32 by 32 part of the 64 by 64 sheet, so its texture coordinates span
        // half of it. That is where the u of 0.5 below comes from.
        icon.sprite.width = icon.sprite.height = 32;
    }
    auto& label = Box("Label", 640, 360, 400, 80).gameObject().AddComponent<UiText>();
    label.SetText("Wave 1");
    const UiDrawList& first = UiSystem::Get().DrawList();
    ASSERT_EQ(first.batches.size(), 2u); // three icons in one batch, the label's glyphs in another
    EXPECT_EQ(first.batches[0].image, &sheet);
    // Three icons of two triangles with three indices each.
    EXPECT_EQ(first.batches[0].indexCount, 18u);
    EXPECT_TRUE(first.batches[1].alphaMask);
    EXPECT_FLOAT_EQ(first.vertices[2].u, 0.5f);
    std::uint64_t version = UiSystem::Get().DrawListVersion();
    Step(3);
    // Asking again after quiet frames must not raise the version, so whoever draws the list can
    // tell by the version that nothing changed.
    UiSystem::Get().DrawList();
    EXPECT_EQ(UiSystem::Get().DrawListVersion(), version);

    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"text", [&] { label.SetText("Wave 2"); }},
        {"colour",
         [&] {
             label.color = {1, 0, 0, 1};
         }},
        {"position", [&] { label.gameObject().GetComponent<RectTransform>()->anchoredPosition.x += 1; }},
        {"scale",
         [&] {
             label.transform().SetLocalScale({0.9f, 0.9f, 1});
         }},
        {"group alpha", [&] { label.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f; }},
        {"interface language", [&] { Text::SetInterfaceLanguage("zh-Hans"); }},
        {"hidden", [&] { label.gameObject().SetActive(false); }},
        {"window", [&] { UiSystem::Get().SetWindowSize(1920, 1080); }},
        {"sprite pixels", [&] { sheet.MarkChanged(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        UiSystem::Get().DrawList();
        // One step for each change: the expected version is counted up along with the loop, so a
        // missed rebuild or a double one fails here. The list is asked for first, because the
        // version is compared after that request.
        EXPECT_EQ(UiSystem::Get().DrawListVersion(), ++version);
    }
    // Half transparent through the group: the label's vertices carry half alpha.
    label.gameObject().SetActive(true);
    UiSystem::Get().SetWindowSize(1280, 720);
    const UiDrawList& faded = UiSystem::Get().DrawList();
    // The label was made last and is drawn last, so the final vertex is one of its glyphs. Alpha
    // is the top byte of the colour, and half of 255 is about 128.
    EXPECT_NEAR(float(faded.vertices.back().rgba >> 24), 128, 1);
    Text::SetInterfaceLanguage("ja");
}

TEST_F(UiTest, ImagesFillSliceAndSweep) {
    auto& bar = Panel("Bar", 640, 360, 200, 20);
    bar.type = UiImage::Type::Filled;
    bar.fillAmount = 0.25f;
    const UiDrawList& list = UiSystem::Get().DrawList();
    ASSERT_EQ(list.vertices.size(), 4u);
    // A quarter of the 200-unit bar.
    EXPECT_FLOAT_EQ(list.vertices[1].x - list.vertices[0].x, 50);
    bar.fillOrigin = 1;
    // Origin 1 fills from the right. The bar begins at 640 - 100 = 540, and its last quarter
    // starts 150 further on.
    EXPECT_FLOAT_EQ(UiSystem::Get().DrawList().vertices[0].x, 540 + 150);

    Image frame(30, 30);
    bar.gameObject().GetComponent<RectTransform>()->sizeDelta = {200, 16};
    bar.type = UiImage::Type::Sliced;
    bar.sprite.image = Ref<Image>(frame);
    // Two borders of 10 need 20 units but the bar is only 16 high, so the borders scale by 16 / 20
    // to 8, across as well as down, which keeps the corners' shape.
    bar.sprite.border = {10, 10, 10, 10};
    const UiDrawList& sliced = UiSystem::Get().DrawList();
    // Corners keep their size unless the rectangle is smaller: here they shrink together to 8 units to fit
    // the 16-unit height, and the empty middle row draws nothing.
    ASSERT_EQ(sliced.vertices.size(), 24u);
    EXPECT_FLOAT_EQ(sliced.vertices[1].x - sliced.vertices[0].x, 8);
    EXPECT_FLOAT_EQ(sliced.vertices[2].y - sliced.vertices[1].y, 8);
    // The second cell is the top edge between the corners: 200 - 2 * 8.
    EXPECT_FLOAT_EQ(sliced.vertices[5].x - sliced.vertices[4].x, 184);

    // A three-quarter sweep from the top, clockwise: its fan covers three quarters of the square's area.
    auto& dial = Panel("Dial", 640, 360, 100, 100);
    // The bar shares the dial's centre, and the sum below takes in every triangle of the list, so
    // it has to be hidden first.
    bar.gameObject().SetActive(false);
    dial.type = UiImage::Type::Filled;
    dial.fillMethod = UiImage::FillMethod::Radial360;
    dial.fillOrigin = 2;
    dial.fillAmount = 0.75f;
    const UiDrawList& fan = UiSystem::Get().DrawList();
    float area = 0;
    for (std::size_t i = 0; i + 2 < fan.indices.size(); i += 3) {
        const UiVertex &a = fan.vertices[fan.indices[i]], &b = fan.vertices[fan.indices[i + 1]],
                       &c = fan.vertices[fan.indices[i + 2]];
        // Half the cross product of two sides is a triangle's area. Taking the absolute value
        // makes the winding order irrelevant. Three quarters of 100 by 100 should add up to 7500.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 7500, 1);
    // Clockwise from the top leaves the top left quarter empty.
    for (const UiVertex& v : fan.vertices) {
        // One unit of slack keeps vertices on the centre lines from counting as inside the empty
        // quarter.
        EXPECT_FALSE(v.x < 639 && v.y < 359);
    }
}

TEST_F(UiTest, TheConsoleRunsRegisteredCommandsAndShowsTheLog) {
    Console::Register("give", "give ITEM COUNT", [](std::vector<std::string> args) {
        // The arguments come without the command's own name. What a command throws becomes its
        // output, with "error: " in front, and does not reach the caller.
        if (args.size() != 2) {
            throw std::invalid_argument("give needs an item and a count");
        }
        return "gave " + args[1] + " x " + args[0];
    });
    Console& console = Console::Create(Root());
    EXPECT_FALSE(console.IsOpen());
    console.SetOpen(true);
    // Quotes keep "gold coin" together as one argument; split at the space there would be three
    // and the command would refuse them.
    EXPECT_EQ(console.Execute("give \"gold coin\" 5"), "gave 5 x gold coin");
    EXPECT_EQ(Console::Run("give"), "error: give needs an item and a count");
    EXPECT_NE(Console::Run("help").find("give - give ITEM COUNT"), std::string::npos);
    EXPECT_NE(Console::Run("fly").find("unknown command"), std::string::npos);
    Log::Warning("low ammo");
    EXPECT_EQ(console.Lines().back(), "<color=#FFD060>low ammo</color>");
    // Typed into its field and submitted with Enter.
    UiInput::FeedText("give ammo 30");
    UiInput::FeedKey(UiKey::Enter);
    EXPECT_EQ(console.Lines().back(), "gave 30 x ammo");
    bool shown = false;
    for (const auto& widget : UiSystem::Get().VisibleWidgets()) {
        // Looks for the output on the screen itself, since Lines() would hold it even if it were
        // never shown.
        shown = shown || (widget.name == "Output" && widget.text.find("gave 30 x ammo") != std::string::npos);
    }
    EXPECT_TRUE(shown);
}

TEST_F(UiTest, CanvasesDrawAndTakeTouchesInSortOrder) {
    Canvas& popup = Canvas::Create("Popup", 10);
    Canvas& hud = Canvas::Create("Hud", 5);
    int below = 0, above = 0;
    MakeButton("Below", 640, 360, below, &hud.transform());
    MakeButton("Above", 640, 360, above, &popup.transform());
    // Both buttons lie at the same point, so only the order of the canvases decides which one gets
    // the tap.
    Tap(640, 360);
    EXPECT_EQ(above, 1);
    // Takes effect at the next tap, with no other call: 0 is now below the hud's 5.
    popup.sortOrder = 0;
    Tap(640, 360);
    EXPECT_EQ(below, 1);
    popup.gameObject().SetActive(false);
    // A negative order still takes touches once no other widget is in the way.
    hud.sortOrder = -1;
    Tap(640, 360);
    EXPECT_EQ(below, 2);
}
