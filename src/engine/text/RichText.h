#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text split into characters with their tag-given looks. Tags: <color=#RRGGBB> or <color=#RRGGBBAA>,
/// <b>, <u>, <size=N> (pixels at the text's nominal size, or N%), each closed by its </tag>, and
/// <sprite name="X"> (one inline picture). A tag it does not know is kept as written text.
struct RichText {
    /// The character a sprite stands on.
    static constexpr char32_t SpriteChar = 0xFFFC;

    struct Look {
        std::uint32_t rgba = 0; ///< 0xAABBGGRR
        bool hasColor = false;  ///< false: the text's own colour
        bool bold = false;
        bool underline = false;
        float size = 0;  ///< absolute, at the nominal size; 0: the text's size
        float scale = 1; ///< from N%
        int sprite = -1; ///< index into spriteNames
    };

    std::u32string chars;
    std::vector<Look> looks; ///< one per character
    std::vector<std::string> spriteNames;

    static RichText Parse(std::string_view utf8, bool readTags);
};

} // namespace engine
