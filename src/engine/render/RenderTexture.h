#pragma once

#include "engine/render/Image.h"

namespace engine {

/// An image a camera draws into (weapon previews in the shop). Interface batches show it like any
/// other image; its pixels stay on the GPU, so Pixels() is empty.
class RenderTexture : public Image {
public:
    RenderTexture(int width, int height) {
        SetDimensions(width, height);
        renderTarget = true;
    }
    ~RenderTexture() override;

    /// Takes effect the next time a camera draws into it.
    void SetSize(int width, int height) { SetDimensions(width, height); }

    /// The renderer's framebuffer and depth buffer, and the size they were made at.
    std::uint32_t gpuFramebuffer = 0;
    std::uint32_t gpuDepth = 0;
    int gpuWidth = 0;
    int gpuHeight = 0;
};

} // namespace engine
