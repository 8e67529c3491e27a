#include "engine/text/LineBreaks.h"

#include "engine/core/Log.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <memory>
#include <utility>

namespace engine {
namespace {

struct IteratorClose {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorClose>;

/// "zh-Hans" as the break rules name it, with the strict variant of the Japanese rules: small kana and the
/// long vowel mark stay with the character before them, as a game's short labels are best set. Japanese also
/// breaks between phrases rather than between any two characters, so a particle stays with its word.
std::string LocaleOf(std::string_view language) {
    std::string locale(language);
    for (char& c : locale) {
        c = c == '-' ? '_' : c;
    }
    return locale + (language == "ja" ? "@lb=strict;lw=phrase" : "@lb=strict");
}

/// One iterator a language, opened on first use: opening loads the rules (and for Thai and Japanese a
/// dictionary or model), which costs far more than breaking a label. Kept a thread, as an iterator holds its
/// text. The empty name is the character (grapheme cluster) iterator.
UBreakIterator* IteratorFor(std::string_view language) {
    thread_local std::vector<std::pair<std::string, Iterator>> open;
    for (auto& [name, it] : open) {
        if (name == language) {
            return it.get();
        }
    }
    UErrorCode error = U_ZERO_ERROR;
    Iterator it(language.empty() ? ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &error)
                                 : ubrk_open(UBRK_LINE, LocaleOf(language).c_str(), nullptr, 0, &error));
    if (U_FAILURE(error)) {
        Log::Error("text: no break rules for \"{}\" ({}); lines break at spaces only", language,
                   u_errorName(error));
        it.reset();
    }
    open.emplace_back(std::string(language), std::move(it));
    return open.back().second.get();
}

bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

/// Katakana letters, the long vowel mark and the iteration marks, full and half width.
bool IsKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FE) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}
constexpr char32_t kMiddleDot = 0x30FB;

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

/// Scripts written without spaces between words, and Korean, whose syllables read as well cut as whole.
bool ReadsWellCut(char32_t c) {
    UErrorCode error = U_ZERO_ERROR;
    switch (uscript_getScript(UChar32(c), &error)) {
    case USCRIPT_THAI:
    case USCRIPT_LAO:
    case USCRIPT_KHMER:
    case USCRIPT_MYANMAR:
    case USCRIPT_HANGUL:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_HAN:
        return true;
    default:
        return false;
    }
}

/// Marks a cut must not leave at a line's start (spaces, closing marks, small kana, the long vowel mark, the
/// Thai and Lao repetition marks) or end (opening marks, and the Thai and Lao vowels written before their
/// consonant).
bool MayCutBetween(char32_t before, char32_t after) {
    auto startClass = ULineBreak(u_getIntPropertyValue(UChar32(after), UCHAR_LINE_BREAK));
    auto endClass = ULineBreak(u_getIntPropertyValue(UChar32(before), UCHAR_LINE_BREAK));
    bool badStart = startClass == U_LB_SPACE || startClass == U_LB_CLOSE_PUNCTUATION ||
                    startClass == U_LB_CLOSE_PARENTHESIS || startClass == U_LB_EXCLAMATION ||
                    startClass == U_LB_INFIX_NUMERIC || startClass == U_LB_NONSTARTER ||
                    startClass == U_LB_CONDITIONAL_JAPANESE_STARTER || after == 0x0E46 || after == 0x0EC6;
    bool badEnd = endClass == U_LB_OPEN_PUNCTUATION || (before >= 0x0E40 && before <= 0x0E44) ||
                  (before >= 0x0EC0 && before <= 0x0EC4);
    return (ReadsWellCut(before) || ReadsWellCut(after)) && !badStart && !badEnd;
}

/// UTF-16 for the iterators, with the character each code unit belongs to.
void ToUtf16(std::u32string_view chars, std::u16string& units, std::vector<std::uint32_t>& charOf) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c >= 0x10000) {
            units.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            charOf.push_back(std::uint32_t(i));
            c = 0xDC00 + ((c - 0x10000) & 0x3FF);
        }
        units.push_back(char16_t(c));
        charOf.push_back(std::uint32_t(i));
    }
    charOf.push_back(std::uint32_t(chars.size()));
}

/// Calls `at` with each character index where the iterator finds a boundary; false if it could not run.
template <typename At>
bool ForEachBoundary(UBreakIterator* it, const std::u16string& units,
                     const std::vector<std::uint32_t>& charOf, At&& at) {
    UErrorCode error = U_ZERO_ERROR;
    if (it != nullptr) {
        ubrk_setText(it, reinterpret_cast<const UChar*>(units.data()), int32_t(units.size()), &error);
    }
    if (it == nullptr || U_FAILURE(error)) {
        return false;
    }
    for (int32_t unit = ubrk_following(it, 0); unit != UBRK_DONE; unit = ubrk_next(it)) {
        at(charOf[std::size_t(unit)]);
    }
    return true;
}

/// Whether the rules' break at i falls inside a word we keep whole.
bool KeptWhole(std::u32string_view chars, std::size_t i) {
    char32_t before = chars[i - 1], after = chars[i];
    // The rules allow a break between any two Hangul syllables; Korean is written with spaces between
    // words, and a word cut in two reads as two words.
    if (IsHangul(before) && IsHangul(after)) {
        return true;
    }
    // The rules also allow one between any two kana, which splits a foreign name mid-word. A middle dot
    // joins the words of a name: a line may end after it, never start with it.
    return IsKatakana(before) && (IsKatakana(after) || after == kMiddleDot);
}

} // namespace

std::vector<Break> LineBreaks(std::u32string_view chars, std::string_view language) {
    std::vector<Break> breaks(chars.size(), Break::None);
    if (chars.empty()) {
        return breaks;
    }
    std::u16string units;
    std::vector<std::uint32_t> charOf;
    ToUtf16(chars, units, charOf);
    bool ruled = ForEachBoundary(IteratorFor(language), units, charOf, [&](std::uint32_t i) {
        if (i < chars.size() && !KeptWhole(chars, i)) {
            breaks[i] = Break::Line;
        }
    });
    if (!ruled) {
        for (std::size_t i = 1; i < chars.size(); ++i) {
            breaks[i] = IsSpace(chars[i - 1]) && !IsSpace(chars[i]) ? Break::Line : Break::None;
        }
        return breaks;
    }
    ForEachBoundary(IteratorFor(""), units, charOf, [&](std::uint32_t i) {
        if (i < chars.size() && breaks[i] == Break::None && MayCutBetween(chars[i - 1], chars[i])) {
            breaks[i] = Break::Cut;
        }
    });
    return breaks;
}

} // namespace engine
