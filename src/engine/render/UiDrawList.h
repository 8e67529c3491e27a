#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Image;

/// One vertex of interface geometry, in window pixels with the origin at the top left.
struct UiVertex {
    float x, y;
    float u, v;
    std::uint32_t rgba; ///< 0xAABBGGRR, straight (not premultiplied) alpha
};

/// A run of triangles sharing one image and one clip rectangle.
struct UiBatch {
    const Image* image = nullptr; ///< null draws plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Pixels; a batch outside the widget masks uses the whole window.
    int clipX = 0, clipY = 0, clipWidth = 1 << 30, clipHeight = 1 << 30;
    /// Glyph atlases hold coverage in alpha only; the renderer treats such images as alpha masks.
    bool alphaMask = false;
};

/// The interface of one frame, built by the widgets and drawn by the renderer over the 3D view.
/// Rebuilt only when something changes, so a steady frame reuses it untouched.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

} // namespace engine
