/*
 * Turns UTF-8 text with inline tags into a list of characters and a parallel list of looks, one
 * for each character. Parse scans once: at a '<' it offers the text up to the next '>' to
 * Parser::Apply, and whatever is not accepted as a tag is decoded as plain characters. Opening
 * tags push a changed copy of the current look and closing tags pop it, so the top of the stack is
 * the look of the next character.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace engine {
namespace {

/// Decodes one UTF-8 sequence at `i`; a malformed byte becomes U+FFFD so bad data still shows.
char32_t Decode(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text counts as malformed. Only one byte is skipped, so
    // decoding resumes at the very next one.
    if (extra < 0 || (extra > 0 && i + std::size_t(extra) >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + std::size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + std::size_t(k)) & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return c;
}

bool ParseHexColor(std::string_view hex, std::uint32_t& rgba) {
    if (hex.size() >= 2 && hex.front() == '"' && hex.back() == '"') {
        hex = hex.substr(1, hex.size() - 2);
    }
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) {
        return false;
    }
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // The end check refuses trailing characters that are not hex digits, and `rgba` is left
    // untouched on failure.
    if (error != std::errc() || end != hex.data() + hex.size()) {
        return false;
    }
    if (hex.size() == 7) {
        // Six digits mean opaque: #FF8000 becomes FF8000FF, then 0xFF0080FF once reordered.
        value = (value << 8) | 0xFF;
    }
    // RRGGBBAA to the draw list's 0xAABBGGRR.
    rgba = ((value >> 24) & 0xFF) | (((value >> 16) & 0xFF) << 8) | (((value >> 8) & 0xFF) << 16) |
           ((value & 0xFF) << 24);
    return true;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

/// The parser's state: one stack a tag kind, so that closing tags restore what was before.
struct Parser {
    RichText out;
    std::vector<RichText::Look> stack{RichText::Look{}};

    RichText::Look& Top() { return stack.back(); }
    void Push(RichText::Look look) { stack.push_back(look); }
    // The base look is never removed, so Top stays valid; a stray closing tag is swallowed without
    // effect.
    bool Pop() {
        if (stack.size() > 1) {
            stack.pop_back();
        }
        return true;
    }

    /// Applies a tag; false when it is not one we know, so it stays text.
    bool Apply(std::string_view tag) {
        // There is a single stack, so a closing tag undoes the latest opening tag, whatever its
        // kind.
        if (tag == "/color" || tag == "/b" || tag == "/u" || tag == "/size") {
            return Pop();
        }
        RichText::Look look = Top();
        if (tag == "b" || tag == "u") {
            (tag == "b" ? look.bold : look.underline) = true;
        } else if (tag.starts_with("color=")) {
            if (!ParseHexColor(tag.substr(6), look.rgba)) {
                return false;
            }
            look.hasColor = true;
        } else if (tag.starts_with("size=")) {
            return ApplySize(Unquote(tag.substr(5)), look);
        } else if (tag.starts_with("sprite name=") || tag.starts_with("sprite=")) {
            return AddSprite(Unquote(tag.substr(tag.find('=') + 1)));
        } else {
            return false;
        }
        Push(look);
        return true;
    }

    // Percentages multiply when nested, 50% inside 50% giving 0.25, while an absolute size
    // replaces the size and resets the scale to 1. Zero, negative or partly numeric values are
    // refused, and the tag then shows as text.
    bool ApplySize(std::string_view value, RichText::Look look) {
        bool percent = !value.empty() && value.back() == '%';
        if (percent) {
            value.remove_suffix(1);
        }
        float number = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size() || number <= 0) {
            return false;
        }
        if (percent) {
            look.scale *= number / 100;
        } else {
            look.size = number;
            look.scale = 1;
        }
        Push(look);
        return true;
    }

    bool AddSprite(std::string_view name) {
        RichText::Look look = Top();
        // The index is that of the name added next. The look is not pushed, so it covers this one
        // character only.
        look.sprite = int(out.spriteNames.size());
        out.spriteNames.emplace_back(name);
        Add(RichText::SpriteChar, look);
        return true;
    }

    void Add(char32_t c, const RichText::Look& look) {
        out.chars.push_back(c);
        out.looks.push_back(look);
    }
};

} // namespace

RichText RichText::Parse(std::string_view utf8, bool readTags) {
    Parser parser;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (readTags && utf8[i] == '<') {
            std::size_t close = utf8.find('>', i + 1);
            // On refusal only the '<' is consumed, so a real tag further on is still found: in "a
            // < b <b>x", the first '<' stays text and <b> applies.
            if (close != std::string_view::npos && parser.Apply(utf8.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        char32_t c = Decode(utf8, i);
        // A sprite's stand-in character never comes from the text itself.
        parser.Add(c == SpriteChar ? 0xFFFD : c, parser.Top());
    }
    // A member of a local is not moved implicitly; without the move, the lists would be copied.
    return std::move(parser.out);
}

} // namespace engine
