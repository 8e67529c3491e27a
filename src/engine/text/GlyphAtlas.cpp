/*
 * Turns glyphs into bitmaps on first request and packs them into atlas pages, returning where each
 * one lies. Get looks up a packed key, and on a miss loads, optionally emboldens, renders and
 * optionally dilates the glyph, then hands the coverage to Place. Place fills shelves from left to
 * right and top to bottom on the last page only. The constructor places the solid block before any
 * glyph, which is what puts it on page 0.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/text/FontSetImpl.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// One empty pixel around each slot, so linear filtering never bleeds a neighbour in.
constexpr int kGap = 1;

// From the top: 32 bits of glyph, 8 of font, 14 of size, 9 of outline, 1 of bold. Glyph 5 of font
// 1 at size 32 with outline 2 and bold gives 0x501008005. A value wider than its field would share
// a key with another glyph.
std::uint64_t KeyOf(int font, std::uint32_t glyph, int pixelSize, int outline, bool bold) {
    return (std::uint64_t(glyph) << 32) | (std::uint64_t(font & 0xFF) << 24) |
           (std::uint64_t(pixelSize & 0x3FFF) << 10) | (std::uint64_t(outline & 0x1FF) << 1) | (bold ? 1 : 0);
}

/// Grows coverage by a disc of `radius` pixels: the outline's shape, drawn beneath the glyph.
std::vector<std::uint8_t> Dilate(const std::uint8_t* src, int pitch, int w, int h, int radius, int& outW,
                                 int& outH) {
    outW = w + 2 * radius;
    outH = h + 2 * radius;
    std::vector<std::uint8_t> out(std::size_t(outW) * outH, 0);
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            int best = 0;
            for (int dy = -radius; dy <= radius && best < 255; ++dy) {
                int sy = y - radius + dy;
                if (sy < 0 || sy >= h) {
                    continue;
                }
                for (int dx = -radius; dx <= radius; ++dx) {
                    int sx = x - radius + dx;
                    // The added radius rounds the disc outward: radius 1 has a limit of 2 and
                    // takes in the diagonals, while radius 2 has a limit of 6 and leaves out its
                    // corners (8).
                    if (sx >= 0 && sx < w && dx * dx + dy * dy <= radius * radius + radius) {
                        best = std::max<int>(best, src[sy * pitch + sx]);
                    }
                }
            }
            out[std::size_t(y) * outW + x] = std::uint8_t(best);
        }
    }
    return out;
}

} // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    std::uint8_t opaque[16];
    std::fill(std::begin(opaque), std::end(opaque), 255);
    solid_ = Place(4, 4, opaque, 4);
    // Sample the block's centre only, so filtering never reaches its edge.
    float texel = 1.0f / PageSize;
    // The window runs from 1.5 to 2.5 texels into the 4-texel block, between two texel centres, so
    // linear filtering reads opaque texels only.
    solid_.u0 += 1.5f * texel;
    solid_.v0 += 1.5f * texel;
    solid_.u1 = solid_.u0 + texel;
    solid_.v1 = solid_.v0 + texel;
}

const GlyphSlot& GlyphAtlas::Solid() {
    return solid_;
}

GlyphSlot GlyphAtlas::Place(int width, int height, const std::uint8_t* coverage, int pitch) {
    if (width + 2 * kGap > PageSize || height + 2 * kGap > PageSize) {
        Log::Warning("text: a {}x{} glyph is larger than an atlas page; it is not drawn", width, height);
        return {};
    }
    if (pages_.empty() || shelfX_ + width + kGap > PageSize) {
        // The next shelf starts below the tallest glyph of this one, whose height already includes
        // the gap.
        shelfY_ += shelfHeight_;
        shelfX_ = kGap;
        shelfHeight_ = 0;
    }
    // Also reached without a new shelf, when a glyph is too tall for the room below the current
    // one: at y 1000, a height of 30 needs 1032 and opens a page.
    if (pages_.empty() || shelfY_ + height + 2 * kGap > PageSize) {
        auto page = std::make_unique<Image>(PageSize, PageSize);
        page->name = "glyph atlas " + std::to_string(pages_.size());
        // Colour is white in the gaps too, so filtering at a glyph's edge changes alpha alone.
        for (std::size_t i = 0; i < page->Pixels().size(); i += 4) {
            page->Pixels()[i] = page->Pixels()[i + 1] = page->Pixels()[i + 2] = 255;
        }
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = kGap;
        shelfHeight_ = 0;
    }
    Image& page = *pages_.back();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            page.Pixels()[(std::size_t(shelfY_ + y) * PageSize + shelfX_ + x) * 4 + 3] =
                coverage[y * pitch + x];
        }
    }
    page.MarkChanged();
    GlyphSlot slot;
    // The pointer outlives growth of pages_, because the vector moves the owning pointers and not
    // the images.
    slot.page = &page;
    slot.width = width;
    slot.height = height;
    float scale = 1.0f / PageSize;
    slot.u0 = shelfX_ * scale;
    slot.v0 = shelfY_ * scale;
    slot.u1 = (shelfX_ + width) * scale;
    slot.v1 = (shelfY_ + height) * scale;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
    return slot;
}

const GlyphSlot& GlyphAtlas::Get(int font, std::uint32_t glyph, int pixelSize, int outline, bool bold) {
    std::uint64_t key = KeyOf(font, glyph, pixelSize, outline, bold);
    if (auto found = slots_.find(key); found != slots_.end()) {
        return found->second;
    }
    // Stored before anything can fail, so a glyph that cannot be drawn stays cached with a null
    // page and is not tried again. References into the map survive later insertions.
    GlyphSlot& slot = slots_[key];
    auto& faces = FontSet::Shared().impl().faces;
    if (font < 0 || font >= int(faces.size()) || pixelSize <= 0) {
        return slot;
    }
    FT_Face face = faces[std::size_t(font)].ft;
    // Light hinting snaps only vertically: crisp baselines and x-heights, shapes kept.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0) {
        return slot;
    }
    if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // In 26.6 fixed point: size 24 gives 64, one pixel of extra stroke, and size 36 gives 96,
        // one and a half. It must come before rendering, which turns the outline into a bitmap.
        FT_Pos strength = FT_Pos(pixelSize) * 64 / 24;
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return slot;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int w = int(bitmap.width), h = int(bitmap.rows);
    if (w == 0 || h == 0) {
        return slot; // a space: nothing to draw
    }
    if (outline > 0) {
        int ow = 0, oh = 0;
        auto grown = Dilate(bitmap.buffer, bitmap.pitch, w, h, outline, ow, oh);
        slot = Place(ow, oh, grown.data(), ow);
    } else {
        slot = Place(w, h, bitmap.buffer, bitmap.pitch);
    }
    // Set after Place, whose result overwrites the whole slot. The grown bitmap has `outline` more
    // pixels on each side: left 2 and top 20 with outline 3 become -1 and 23, which keeps it
    // centred under the plain glyph.
    slot.left = face->glyph->bitmap_left - outline;
    slot.top = face->glyph->bitmap_top + outline;
    return slot;
}

} // namespace engine
