/*
 * Draws a full panel through the real draw list into a SoftwareRaster, saves it as a PNG and
 * counts bright pixels inside the laid-out rectangles. The sprite sheet is painted in code. All
 * widgets are set up before DrawList() is called, and the pixel checks run on the same raster that
 * was written out. Window rectangles and raster rows both run y down, so one indexes the other
 * directly.
 */
#include "SoftwareRaster.h"
#include "UiFixture.h"

#include "engine/text/SpriteSheet.h"
#include "engine/widgets/Mask.h"

#include <cmath>

using namespace engine;

namespace {

/// A small picture sheet: a gold coin and a red heart, drawn by hand.
void PaintSheet(Image& image, SpriteSheet& sheet) {
    image.Resize(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &image.Pixels()[(std::size_t(y) * 64 + std::size_t(x)) * 4];
            // Centred coordinates, y up; the heart is the classic sextic curve.
            float u = (float(x % 32) - 15.5f) / 13, v = (15.5f - float(y)) / 13 + 0.1f;
            // Negative inside the curve. Near the middle of the heart u and v are close to 0,
            // giving about -1. At its top left corner u is -1.19 and v 1.29, giving about 6, which
            // is outside.
            float heart = std::pow(u * u + v * v - 1, 3.0f) - u * u * v * v * v;
            bool coin = x < 32;
            // The coin is a disc of radius sqrt(1.1) * 13, about 13.6 pixels, so it stays inside
            // its 32-pixel cell.
            bool inside = coin ? u * u + v * v < 1.1f : heart < 0;
            const std::uint8_t gold[4] = {245, 190, 40, 255}, red[4] = {220, 40, 60, 255};
            std::copy(coin ? gold : red, (coin ? gold : red) + 4, p);
            // Pixels outside the shape keep the shape's colour and lose only their alpha. Bilinear
            // sampling mixes neighbours across the edge, and a black surround would darken the
            // rim.
            p[3] = inside ? 255 : 0;
        }
    }
    sheet.image = Ref<Image>(image);
    sheet.sprites["coin"] = {0, 0, 32, 32};
    sheet.sprites["heart"] = {32, 0, 32, 32};
}

} // namespace

// Builds a panel with text in every script the game ships, draws it on the CPU and writes it out as a
// PNG to look at; the checks make sure each line actually put ink where it was laid out.
TEST_F(UiTest, APanelInEveryScriptDrawsInkWhereItsLinesAre) {
    Image sheetImage;
    SpriteSheet sheet;
    PaintSheet(sheetImage, sheet);

    auto& backdrop = Panel("Backdrop", 640, 360, 1280, 720);
    backdrop.color = {0.16f, 0.2f, 0.18f, 1};
    auto& panel = Panel("Panel", 640, 360, 1100, 640);
    panel.color = {0.08f, 0.08f, 0.1f, 0.92f};
    panel.gameObject().AddComponent<Mask>();
    auto& title = Box("Title", 550, 590, 1000, 70, &panel.transform()).gameObject().AddComponent<UiText>();
    title.fontSize = 52;
    title.outlineWidth = 3;
    title.color = {1, 0.85f, 0.3f, 1};
    title.SetText("GRIMHOLLOW <sprite name=\"coin\"> <u>1250</u> <sprite name=\"heart\">");
    title.sprites = &sheet;

    struct Line {
        const char* text;
        const char* language;
    } lines[] = {
        {"Latin: Defend the farm until <color=#FF5050>dawn</color>!", "en"},
        {"Cyrillic: Защитите ферму до <b>рассвета</b>!", "ru"},
        {"Thai: ปกป้องฟาร์มจนถึงรุ่งเช้า", "th"},
        {"Japanese: 夜明けまで農場を守れ！", "ja"},
        {"Korean: 새벽까지 농장을 지켜라!", "ko"},
        {"Simplified Chinese: 守住农场直到黎明！", "zh-Hans"},
        {"Traditional Chinese: 守住農場直到黎明！", "zh-Hant"},
    };
    std::vector<UiText*> labels;
    for (int i = 0; i < 7; ++i) {
        // Rows are 62 apart and 56 high, so neighbouring lines' rectangles never overlap and one
        // line's ink can't be counted for the next.
        auto& rect = Box("Line" + std::to_string(i), 550, 500 - 62 * float(i), 1000, 56, &panel.transform());
        auto& label = rect.gameObject().AddComponent<UiText>();
        label.fontSize = 34;
        label.alignH = TextAlignH::Left;
        label.language = lines[i].language;
        label.SetText(lines[i].text);
        labels.push_back(&label);
    }
    // A wrapped paragraph shrunk to fit its box, mixing scripts the way translated tips do.
    auto& tipBox = Panel("Tip", 925, 330, 290, 330, &panel.transform());
    tipBox.color = {0.2f, 0.22f, 0.28f, 1};
    auto& tip = Box("TipText", 145, 165, 270, 310, &tipBox.transform()).gameObject().AddComponent<UiText>();
    // The size is picked between minSize and maxSize. The checks at the end want it strictly below
    // 40, which shows that the text really had to shrink.
    tip.autoSize = true;
    tip.minSize = 12;
    tip.maxSize = 40;
    tip.alignH = TextAlignH::Left;
    tip.alignV = TextAlignV::Top;
    tip.SetText("ヒント：ゾンビの頭を狙うと、ダメージが二倍になります。ทุกคลื่นจะยากขึ้นเรื่อยๆ "
                "Headshots deal double damage.");
    auto& bar = Panel("Health", 300, 40, 400, 24, &panel.transform());
    bar.type = UiImage::Type::Filled;
    bar.fillAmount = 0.7f;
    bar.color = {0.8f, 0.15f, 0.15f, 1};
    auto& dial = Panel("Cooldown", 1000, 40, 56, 56, &panel.transform());
    dial.type = UiImage::Type::Filled;
    dial.fillMethod = UiImage::FillMethod::Radial360;
    dial.fillOrigin = 2;
    dial.fillAmount = 0.6f;
    dial.color = {0.3f, 0.7f, 1, 1};

    // The raster has the size of the fixture's window, because the vertices are used as pixel
    // positions without scaling. It starts opaque black.
    SoftwareRaster raster(1280, 720, 0xFF000000);
    raster.Draw(UiSystem::Get().DrawList());
    std::string path = std::string(GRIM_BINARY_DIR) + "/widgets-panel.png";
    EXPECT_TRUE(raster.WritePng(path)) << path;

    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(lines[i].text);
        UiRect r = labels[i]->gameObject().GetComponent<RectTransform>()->WindowRect();
        int ink = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y) {
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                // Red above 128 counts as ink. The panel's own red is 0.08 and the tip box's 0.2,
                // about 20 and 51, so the backgrounds add nothing.
                ink += raster.At(x, y)[0] > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 1500);
    }
    // The coin keeps its own gold colour inside the title.
    bool gold = false;
    UiRect t = title.gameObject().GetComponent<RectTransform>()->WindowRect();
    for (int y = int(t.y); y < int(t.y + t.height) && !gold; ++y) {
        for (int x = int(t.x); x < int(t.x + t.width) && !gold; ++x) {
            auto p = raster.At(x, y);
            // The limits bracket the painted coin, 245, 190, 40. The title's full colour comes to
            // about 255, 217, 77 and fails on both green and blue, so its letters can't pass for
            // the coin.
            gold = p[0] > 230 && p[1] > 170 && p[1] < 210 && p[2] < 70;
        }
    }
    EXPECT_TRUE(gold);
    EXPECT_LT(tip.ShownSize(), 40);
    EXPECT_GE(tip.ShownSize(), 12);
}
