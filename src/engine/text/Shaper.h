#pragma once

// Private to engine/text: itemising text into runs by font and shaping each run.
#include "engine/text/RichText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One glyph as shaped, in ems of its font, so that one shaping serves every size.
struct ShapedGlyph {
    int font = 0;
    std::uint32_t glyph = 0;
    float advance = 0, dx = 0, dy = 0;
};

/// The smallest unit lines break between: a HarfBuzz cluster, a sprite or a line break.
struct TextCluster {
    std::uint32_t firstGlyph = 0, glyphCount = 0;
    std::uint32_t firstChar = 0;
    float advance = 0; ///< ems
    bool space = false;
    bool newline = false;
    bool breakBefore = false; ///< a line may start here
    bool cutBefore = false;   ///< a line may start here when its word alone is wider than the line
};

struct ShapedText {
    RichText rich;
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextCluster> clusters;
    std::vector<std::string> runFonts;
    int missing = 0;

    void Shape(std::string_view language);
};

} // namespace engine
