#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

/// How a block of text is set. Sizes are in the pixels the text is drawn at.
struct TextStyle {
    float size = 32;
    /// Shrink-to-fit: pick the largest whole size in [minSize, maxSize] whose layout fits the box.
    bool autoSize = false;
    float minSize = 12;
    float maxSize = 48;
    std::uint32_t color = 0xFFFFFFFF; ///< 0xAABBGGRR, as in the draw list
    /// Pixels around each glyph; 0 draws none. Each extra pixel costs a larger atlas slot per glyph.
    float outlineWidth = 0;
    std::uint32_t outlineColor = 0xFF000000;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    /// Multiplies the font's natural line height.
    float lineSpacing = 1;
    bool wrap = true;
    /// Reads <color>, <b>, <u>, <size> and <sprite> tags; off, the text is shown as written.
    bool richText = true;
    /// BCP 47 tag choosing the Han glyph forms and the line-break rules' local variant: "ja", "ko",
    /// "zh-Hans", "zh-Hant", "th"... Empty follows the interface language (Text::SetInterfaceLanguage).
    std::string language;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace engine
