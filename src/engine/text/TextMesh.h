#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

/// One textured rectangle of laid-out text, in pixels relative to the top left of the text's box.
struct TextQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    std::uint32_t rgba; ///< 0xAABBGGRR
    const Image* image; ///< an atlas page, or a sprite sheet
    bool alphaMask;     ///< true for atlas pages (coverage in alpha)
};

/// The result of laying out a Text: quads in drawing order (outlines before fills) and facts about it.
struct TextMesh {
    std::vector<TextQuad> quads;
    float size = 0;              ///< the size used, after shrink-to-fit
    float width = 0, height = 0; ///< extent of the set lines, pixels
    int lineCount = 0;
    int glyphCount = 0;
    /// Characters no font could show (drawn as the primary font's empty box).
    int missingGlyphs = 0;
    bool fits = true; ///< false when even the smallest allowed size overflows the box
    /// Family name of the font of each shaped run, in order; tests and tools read it.
    std::vector<std::string> runFonts;
};

} // namespace engine
