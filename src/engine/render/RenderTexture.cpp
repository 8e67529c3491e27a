/*
 * Hands the framebuffer and depth buffer names to a shared garbage list; this destructor makes no
 * GL calls itself.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/detail/GpuGarbage.h"

namespace engine {

RenderTexture::~RenderTexture() {
    if (gpuFramebuffer != 0) {
        detail::GpuGarbage::Get().framebuffers.push_back(gpuFramebuffer);
        detail::GpuGarbage::Get().renderbuffers.push_back(gpuDepth);
    }
}

} // namespace engine
