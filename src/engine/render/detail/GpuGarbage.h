#pragma once

#include <cstdint>
#include <vector>

namespace engine::detail {

/// GPU names whose CPU owners died. Destructors run headless and on any thread of the frame, so they
/// only queue the names; the renderer deletes them at the start of its next frame.
struct GpuGarbage {
    std::vector<std::uint32_t> buffers;
    std::vector<std::uint32_t> vertexArrays;
    std::vector<std::uint32_t> textures;
    std::vector<std::uint32_t> framebuffers;
    std::vector<std::uint32_t> renderbuffers;

    static GpuGarbage& Get();
};

} // namespace engine::detail
