#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// Where a rasterised glyph sits in the atlas, and how to place it against the pen position.
struct GlyphSlot {
    const Image* page = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0; ///< pixels
    int left = 0, top = 0; ///< from the pen to the bitmap's left edge, and up from the baseline to its top
};

/// Glyph bitmaps rasterised by FreeType at the pixel size they are shown at, packed on shelves into
/// pages of RGBA (white, coverage in alpha). A full page starts another, so a slot never moves.
/// Page 0 keeps a small opaque block for underlines, so a whole text draws from atlas pages alone.
class GlyphAtlas {
public:
    /// Pixels a page side. Larger pages mean fewer batches but a larger upload per change.
    static constexpr int PageSize = 1024;

    static GlyphAtlas& Shared();

    /// Rasterises on first use. `outline` grows the glyph by that many pixels (its outline shape);
    /// `bold` thickens the strokes.
    const GlyphSlot& Get(int font, std::uint32_t glyph, int pixelSize, int outline, bool bold);
    /// An opaque texel block, for underlines and other plain rectangles inside text.
    const GlyphSlot& Solid();

    const std::vector<std::unique_ptr<Image>>& Pages() const { return pages_; }

private:
    GlyphAtlas();
    GlyphSlot Place(int width, int height, const std::uint8_t* coverage, int pitch);

    std::vector<std::unique_ptr<Image>> pages_;
    std::unordered_map<std::uint64_t, GlyphSlot> slots_;
    GlyphSlot solid_;
    // The shelf being filled on the last page.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

} // namespace engine
