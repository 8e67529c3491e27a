#include "engine/text/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

/// The text with a bar wherever a line may start, and a broken bar where a word too wide for its line may
/// be cut.
std::u32string Marked(std::u32string_view text, std::string_view language) {
    std::vector<Break> breaks = LineBreaks(text, language);
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += breaks[i] == Break::Line ? U"|" : breaks[i] == Break::Cut ? U"¦" : U"";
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
        // Spaces, and after a hyphen or slash; punctuation stays with its word, and a Latin word is never
        // cut.
        {"en", U"Reload |the |gun-|now, |50% |off/|on"},
        {"ru", U"Нажми |ОГОНЬ, |чтобы |стрелять!"},
        // Thai has no spaces between words: the breaks come from a dictionary, never inside a word, and the
        // repetition mark stays with its word. A cut falls between letters with their marks, never after a
        // vowel written before its consonant nor before the repetition mark.
        {"th", U"วั¦น|เงิ¦น|เดื¦อ¦น|อ¦อ¦ก"},
        {"th", U"ล¦า¦ก|เพื่¦อ|ม¦อ¦ง|ไป|ร¦อ¦บๆ |(เม¦า¦ส์: |ก¦ด|ปุ่¦ม|ซ้¦า¦ย)"},
        // Japanese breaks between phrases: closing marks, small kana and the long vowel mark never start a
        // line, brackets never end one; Latin inside keeps its own words.
        {"ja", U"ウェー¦ブ、|ちょっ¦と|（ボ¦ス）|を|倒¦せ。"},
        {"ja", U"「プ¦レ¦イ」|ボ¦タ¦ン！|Lv |5"},
        {"ja", U"ゴー¦ル¦ド¦を|2500¦獲¦得"},
        // A katakana name holds together; its middle dot may end a line, never start one.
        {"ja", U"サ¦ン¦ダー¦ク¦ラッ¦プ・|ショッ¦ト¦ガ¦ン"},
        // Korean breaks at its spaces; a word may be cut between syllables.
        {"ko", U"드¦래¦그¦해¦서 |주¦위¦를 |(마¦우¦스: |왼¦쪽)"},
        {"zh-Hans", U"拖|动|（鼠|标：|按|住）。"},
        {"zh-Hant", U"點|擊|開|火|（空|白|鍵）"},
    };
    for (const Case& c : cases) {
        std::u32string text;
        for (char32_t ch : c.marked) {
            if (ch != U'|' && ch != U'¦') {
                text += ch;
            }
        }
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(Marked(text, c.language) == c.marked) << "case " << (&c - cases);
    }
    EXPECT_TRUE(LineBreaks(U"", "ja").empty());
}
