#include "engine/text/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

/// The text with a bar wherever a line may start.
std::u32string Marked(std::u32string_view text, std::string_view language) {
    std::vector<bool> breaks = LineBreaks(text, language);
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += breaks[i] ? U"|" : U"";
        out += text[i];
    }
    return out;
}

} // namespace

TEST(LineBreaks, FollowEachScriptsRules) {
    struct Case {
        const char* language;
        std::u32string_view marked; ///< the expected breaks; the text is this without its bars
    } cases[] = {
        // Spaces, and after a hyphen or slash; punctuation stays with its word.
        {"en", U"Reload |the |gun-|now, |50% |off/|on"},
        {"ru", U"Нажми |ОГОНЬ, |чтобы |стрелять!"},
        // Thai has no spaces between words: the breaks come from a dictionary, never inside a word, and the
        // repetition mark stays with its word.
        {"th", U"วัน|เงิน|เดือน|ออก"},
        {"th", U"ลาก|เพื่อ|มอง|ไป|รอบๆ |(เมาส์: |กด|ปุ่ม|ซ้าย)"},
        // Japanese: closing marks, small kana and the long vowel mark never start a line, brackets never end
        // one; Latin inside keeps its own words.
        {"ja", U"ウェー|ブ、|ちょっ|と|（ボ|ス）|を|倒|せ。"},
        {"ja", U"「プ|レ|イ」|ボ|タ|ン！|Lv |5"},
        // Korean breaks at its spaces only.
        {"ko", U"드래그해서 |주위를 |(마우스: |왼쪽)"},
        {"zh-Hans", U"拖|动|（鼠|标：|按|住）。"},
        {"zh-Hant", U"點|擊|開|火|（空|白|鍵）"},
    };
    for (const Case& c : cases) {
        std::u32string text;
        for (char32_t ch : c.marked) {
            if (ch != U'|') {
                text += ch;
            }
        }
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(Marked(text, c.language) == c.marked) << "case " << (&c - cases);
    }
    EXPECT_TRUE(LineBreaks(U"", "ja").empty());
}
