#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

/// RGBA8 pixels kept on the CPU; the renderer uploads them to the GPU when first drawn and again after
/// `MarkChanged`. Logic that runs headless (layout, glyph atlases) works on these without a GL context.
class Image : public Object {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height * 4) {}
    /// Queues the GPU copy for deletion by the renderer.
    ~Image() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        pixels_.assign(std::size_t(width) * height * 4, 0);
        MarkChanged();
    }
    /// Call after editing the pixels so that the GPU copy is refreshed.
    void MarkChanged() { ++version_; }
    std::uint64_t Version() const { return version_; }

    bool linearFilter = true;
    bool repeat = false;
    bool mipmaps = false;
    /// Drawn into by a camera (RenderTexture): the renderer never uploads its pixels.
    bool renderTarget = false;

    /// The renderer's GPU name for this image and the version it holds; 0 when not uploaded.
    mutable std::uint32_t gpuHandle = 0;
    mutable std::uint64_t gpuVersion = 0;

protected:
    /// For images whose pixels live only on the GPU.
    void SetDimensions(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

} // namespace engine
