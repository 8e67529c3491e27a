/*
 * Destroying an image queues its GPU texture name for the renderer.
 */
#include "engine/render/Image.h"

#include "engine/render/detail/GpuGarbage.h"

namespace engine {

Image::~Image() {
    if (gpuHandle != 0) {
        detail::GpuGarbage::Get().textures.push_back(gpuHandle);
    }
}

} // namespace engine
