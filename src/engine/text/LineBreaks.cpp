#include "engine/text/LineBreaks.h"

#include "engine/core/Log.h"

#include <unicode/ubrk.h>

#include <memory>
#include <utility>

namespace engine {
namespace {

struct IteratorClose {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorClose>;

/// "zh-Hans" as the break rules name it, with the strict variant of the Japanese rules: small kana and the
/// long vowel mark stay with the character before them, as a game's short labels are best set.
std::string LocaleOf(std::string_view language) {
    std::string locale(language);
    for (char& c : locale) {
        c = c == '-' ? '_' : c;
    }
    return locale + "@lb=strict";
}

/// One iterator a language, opened on first use: opening loads the rules (and for Thai the dictionary),
/// which costs far more than breaking a label. Kept a thread, as an iterator holds its text.
UBreakIterator* IteratorFor(std::string_view language) {
    thread_local std::vector<std::pair<std::string, Iterator>> open;
    for (auto& [name, it] : open) {
        if (name == language) {
            return it.get();
        }
    }
    UErrorCode error = U_ZERO_ERROR;
    Iterator it(ubrk_open(UBRK_LINE, LocaleOf(language).c_str(), nullptr, 0, &error));
    if (U_FAILURE(error)) {
        Log::Error("text: no line-break rules for \"{}\" ({}); lines break at spaces only", language,
                   u_errorName(error));
        it.reset();
    }
    open.emplace_back(std::string(language), std::move(it));
    return open.back().second.get();
}

bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

/// UTF-16 for the iterator, with the character each code unit belongs to.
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

} // namespace

std::vector<bool> LineBreaks(std::u32string_view chars, std::string_view language) {
    std::vector<bool> breaks(chars.size(), false);
    UBreakIterator* it = chars.empty() ? nullptr : IteratorFor(language);
    std::u16string units;
    std::vector<std::uint32_t> charOf;
    ToUtf16(chars, units, charOf);
    UErrorCode error = U_ZERO_ERROR;
    if (it != nullptr) {
        ubrk_setText(it, reinterpret_cast<const UChar*>(units.data()), int32_t(units.size()), &error);
    }
    if (it == nullptr || U_FAILURE(error)) {
        for (std::size_t i = 1; i < chars.size(); ++i) {
            breaks[i] = IsSpace(chars[i - 1]) && !IsSpace(chars[i]);
        }
        return breaks;
    }
    for (int32_t at = ubrk_following(it, 0); at != UBRK_DONE; at = ubrk_next(it)) {
        std::uint32_t i = charOf[std::size_t(at)];
        // The rules allow a break between any two Hangul syllables; Korean is written with spaces between
        // words, and a word cut in two reads as two words.
        if (i < chars.size() && !(IsHangul(chars[i - 1]) && IsHangul(chars[i]))) {
            breaks[i] = true;
        }
    }
    return breaks;
}

} // namespace engine
