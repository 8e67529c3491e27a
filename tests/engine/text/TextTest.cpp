#include "engine/text/Text.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/SpriteSheet.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

TextMesh Lay(const std::string& s, TextStyle style, float w = 0, float h = 0) {
    Text text;
    text.SetString(s);
    text.SetStyle(style);
    text.SetBox(w, h);
    return text.Mesh();
}

struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds BoundsOf(const TextMesh& mesh) {
    Bounds b;
    for (const TextQuad& q : mesh.quads) {
        b.x0 = std::min(b.x0, q.x0);
        b.y0 = std::min(b.y0, q.y0);
        b.x1 = std::max(b.x1, q.x1);
        b.y1 = std::max(b.y1, q.y1);
    }
    return b;
}

float WidthOf(const std::string& s, const TextStyle& style) {
    Text text;
    text.SetString(s);
    text.SetStyle(style);
    float width = 0, height = 0;
    text.PreferredSize(width, height);
    return width;
}

} // namespace

TEST(Text, EveryScriptShapesInItsOwnFontWithNoMissingGlyph) {
    struct Case {
        const char* text;
        const char* language;
        const char* font;
    } cases[] = {
        {"Play now", "en", "Roboto Condensed"},          {"Играть сейчас", "ru", "Roboto Condensed"},
        {"เล่นเลยตอนนี้", "th", "Noto Sans Thai"},          {"今すぐプレイ", "ja", "Noto Sans CJK JP"},
        {"지금 플레이", "ko", "Noto Sans CJK KR"},       {"立即开始游戏", "zh-Hans", "Noto Sans CJK SC"},
        {"立即開始遊戲", "zh-Hant", "Noto Sans CJK TC"},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.language = c.language;
        TextMesh mesh = Lay(c.text, style);
        SCOPED_TRACE(c.text);
        EXPECT_GT(mesh.glyphCount, 0);
        EXPECT_FALSE(mesh.quads.empty());
        EXPECT_EQ(mesh.missingGlyphs, 0);
        EXPECT_NE(std::find(mesh.runFonts.begin(), mesh.runFonts.end(), c.font), mesh.runFonts.end());
    }
    // A character no font has is counted, so the check above can fail.
    EXPECT_EQ(Lay("a\U0010FFFD", {}).missingGlyphs, 1);
}

TEST(Text, AStyleWithoutALanguageFollowsTheInterfaceLanguage) {
    // The same characters take the Simplified Chinese forms, then the Japanese ones, without being set again.
    auto fonts = [](Text& text) { return text.Mesh().runFonts; };
    using Fonts = std::vector<std::string>;
    Text text;
    text.SetString("关闭");
    Text::SetInterfaceLanguage("zh-Hans");
    EXPECT_EQ(fonts(text), Fonts{"Noto Sans CJK SC"});
    std::uint64_t version = Text::InterfaceLanguageVersion();
    Text::SetInterfaceLanguage("ja");
    EXPECT_GT(Text::InterfaceLanguageVersion(), version);
    EXPECT_EQ(fonts(text), Fonts{"Noto Sans CJK JP"});
    // A style that names its language keeps it.
    TextStyle korean;
    korean.language = "ko";
    text.SetStyle(korean);
    Text::SetInterfaceLanguage("zh-Hant");
    EXPECT_EQ(fonts(text), Fonts{"Noto Sans CJK KR"});
    Text::SetInterfaceLanguage("ja");
}

TEST(Text, EveryFontOfTheChainIsBold) {
    // Thai and CJK labels stand beside bold Latin ones and under the same outline; a regular face reads pale.
    const FontSet& fonts = FontSet::Shared();
    ASSERT_EQ(fonts.Count(), 6);
    for (int i = 0; i < fonts.Count(); ++i) {
        EXPECT_EQ(fonts.Style(i), "Bold") << fonts.Family(i);
    }
}

TEST(Text, RichTagsSetLooksAndUnknownTagsStayText) {
    RichText r = RichText::Parse("a<color=#FF000080>b<u>c</u></color><size=20>d</size><b>e</b><x>", true);
    EXPECT_EQ(r.chars, U"abcde<x>");
    EXPECT_FALSE(r.looks[0].hasColor);
    EXPECT_TRUE(r.looks[1].hasColor);
    EXPECT_EQ(r.looks[1].rgba, 0x800000FFu);
    EXPECT_TRUE(r.looks[2].underline && r.looks[2].hasColor);
    EXPECT_FALSE(r.looks[3].hasColor || r.looks[3].underline);
    EXPECT_EQ(r.looks[3].size, 20);
    EXPECT_TRUE(r.looks[4].bold);
    EXPECT_EQ(RichText::Parse("<color=#12>z", true).chars, U"<color=#12>z");
    EXPECT_EQ(RichText::Parse("<b>z", false).chars, U"<b>z");
    RichText s = RichText::Parse("x<sprite name=\"coin\">y", true);
    ASSERT_EQ(s.chars.size(), 3u);
    EXPECT_EQ(s.spriteNames.at(std::size_t(s.looks[1].sprite)), "coin");
}

TEST(Text, ShrinkToFitPicksTheLargestSizeThatFits) {
    const std::string words = "Defend the farm until dawn and collect every last coin";
    TextStyle style;
    style.autoSize = true;
    style.minSize = 8;
    style.maxSize = 80;
    TextMesh fitted = Lay(words, style, 300, 90);
    EXPECT_TRUE(fitted.fits);
    EXPECT_GT(fitted.size, 8);
    EXPECT_LT(fitted.size, 80);
    EXPECT_LE(fitted.height, 90.5f);
    TextStyle bigger;
    bigger.size = fitted.size + 1;
    EXPECT_FALSE(Lay(words, bigger, 300, 90).fits);
    // Short text takes the largest size; text that cannot fit keeps the smallest and says so.
    EXPECT_EQ(Lay("OK", style, 300, 120).size, 80);
    TextMesh tooLong = Lay(words + words + words + words, style, 60, 20);
    EXPECT_EQ(tooLong.size, 8);
    EXPECT_FALSE(tooLong.fits);
}

TEST(Text, WrapsWhereTheLanguageAllowsABreak) {
    TextStyle style;
    float word = WidthOf("Reload", style);
    // Three words, two fit a line.
    TextMesh latin = Lay("Reload Reload Reload", style, word * 2.5f, 0);
    EXPECT_EQ(latin.lineCount, 2);
    EXPECT_LE(latin.width, word * 2.5f + 0.5f);
    // A line is filled up to the word that overflows it, even when that word's first letter does.
    float two = WidthOf("Reload Reload", style);
    EXPECT_EQ(Lay("Reload Reload Reload Reload", style, two + 1, 0).lineCount, 2);
    // One long Latin word is never cut.
    EXPECT_EQ(Lay("Reloadreloadreload", style, word, 0).lineCount, 1);
    // CJK breaks between characters, yet a closing mark goes down with the character before it.
    TextMesh cjk = Lay("今すぐプレイして報酬を獲得", style, 100, 0);
    EXPECT_GE(cjk.lineCount, 3);
    EXPECT_LE(cjk.width, 100.5f);
    float button = WidthOf("ボタン", style);
    TextMesh closing = Lay("ボタン！", style, button + 1, 0);
    EXPECT_EQ(closing.lineCount, 2);
    EXPECT_LT(closing.width, button - 1);
    // Thai wraps between words; Korean at its spaces.
    style.language = "th";
    float widest = std::max(WidthOf("วันเงิน", style), WidthOf("เดือนออก", style));
    TextMesh thai = Lay("วันเงินเดือนออก", style, widest + 1, 0);
    EXPECT_EQ(thai.lineCount, 2);
    EXPECT_LE(thai.width, widest + 1.5f);
    style.language = "ko";
    EXPECT_EQ(Lay("드래그해서 주위를", style, WidthOf("드래그해서", style) + 1, 0).lineCount, 2);
    EXPECT_EQ(Lay("a\nb\n\nc", style).lineCount, 4);
}

// A Thai, Korean or Japanese word wider than its box is cut between letters, at the size asked for,
// instead of overflowing the box or shrinking the whole text to the one word's width; shrink-to-fit still
// prefers a slightly smaller size to a cut.
TEST(Text, CutsAWordWiderThanTheLineWhereItsScriptAllows) {
    struct Case {
        const char* language;
        const char* text;
        const char* part; ///< the box is this wide
        const char* word; ///< one word of the text
    } cases[] = {
        {"th", "ผู้เชี่ยวชาญ", "ผู้เชี่ยว", "เชี่ยวชาญ"},
        {"ko", "드래그해서 주위를", "드래그", "드래그해서"},
        {"ja", "サンダークラップ・ショットガン", "ショット", "ショットガン"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TextStyle style;
        style.language = c.language;
        float box = WidthOf(c.part, style) + 1;
        TextMesh wrapped = Lay(c.text, style, box, 0);
        EXPECT_GE(wrapped.lineCount, 3);
        EXPECT_LE(wrapped.width, box + 0.5f);
        style.autoSize = true;
        style.minSize = 8;
        style.maxSize = style.size;
        TextMesh fitted = Lay(c.text, style, box, 1000);
        EXPECT_EQ(fitted.size, style.size);
        EXPECT_TRUE(fitted.fits);
        // A word only a little too wide shrinks a little rather than break.
        TextMesh whole = Lay(c.word, style, WidthOf(c.word, style) * 0.9f, 1000);
        EXPECT_EQ(whole.lineCount, 1);
        EXPECT_LT(whole.size, style.size);
        EXPECT_GE(whole.size, style.size * 0.8f);
    }
}

TEST(Text, AlignsInsideTheBox) {
    struct Case {
        TextAlignH h;
        TextAlignV v;
        float cx, cy; ///< expected centre as a fraction of the box
    } cases[] = {
        {TextAlignH::Center, TextAlignV::Middle, 0.5f, 0.5f},
        {TextAlignH::Left, TextAlignV::Top, -1, -1},
        {TextAlignH::Right, TextAlignV::Bottom, -2, -2},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.alignH = c.h;
        style.alignV = c.v;
        Bounds b = BoundsOf(Lay("Wave 3", style, 400, 200));
        SCOPED_TRACE(int(c.h));
        if (c.cx > 0) {
            EXPECT_NEAR((b.x0 + b.x1) / 2, 200, 4);
            EXPECT_NEAR((b.y0 + b.y1) / 2, 100, 8);
        } else if (c.cx == -1) {
            EXPECT_LT(b.x0, 6);
            EXPECT_LT(b.y0, 12);
        } else {
            EXPECT_GT(b.x1, 394);
            EXPECT_GT(b.y1, 185);
        }
    }
}

TEST(Text, OutlineUnderlineAndSpritesAddTheirQuads) {
    TextStyle style;
    std::size_t plain = Lay("Gold", style).quads.size();
    TextStyle outlined = style;
    outlined.outlineWidth = 2;
    outlined.outlineColor = 0xFF102030;
    TextMesh mesh = Lay("Gold", outlined);
    ASSERT_EQ(mesh.quads.size(), plain * 2);
    EXPECT_EQ(mesh.quads.front().rgba, 0xFF102030u);
    EXPECT_EQ(mesh.quads.back().rgba, style.color);
    // The outline slot is larger than the glyph it surrounds.
    EXPECT_GT(mesh.quads.front().x1 - mesh.quads.front().x0, mesh.quads[plain].x1 - mesh.quads[plain].x0);
    EXPECT_EQ(Lay("<u>Gold</u>", style).quads.size(), plain + 4);

    Image sheetImage(64, 32);
    SpriteSheet sheet;
    sheet.image = Ref<Image>(sheetImage);
    sheet.sprites["coin"] = {32, 0, 32, 32};
    Text text;
    text.SetString("x<sprite name=\"coin\">");
    text.SetSprites(&sheet);
    const TextMesh& withSprite = text.Mesh();
    auto sprite = std::find_if(withSprite.quads.begin(), withSprite.quads.end(),
                               [&](const TextQuad& q) { return q.image == &sheetImage; });
    ASSERT_NE(sprite, withSprite.quads.end());
    EXPECT_FALSE(sprite->alphaMask);
    EXPECT_FLOAT_EQ(sprite->u0, 0.5f);
    EXPECT_NEAR(sprite->y1 - sprite->y0, style.size, 0.5f);
}

TEST(Text, LaysOutAgainOnlyWhenSomethingChanged) {
    Text text;
    text.SetString("Score");
    text.SetBox(200, 50);
    text.Mesh();
    std::uint64_t version = text.MeshVersion();
    text.SetString("Score");
    text.SetBox(200, 50);
    text.Mesh();
    EXPECT_EQ(text.MeshVersion(), version);
    std::size_t pages = GlyphAtlas::Shared().Pages().size();
    text.SetBox(300, 50);
    text.Mesh();
    EXPECT_EQ(text.MeshVersion(), version + 1);
    EXPECT_EQ(GlyphAtlas::Shared().Pages().size(), pages);
}
