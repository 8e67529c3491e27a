#pragma once

namespace engine::detail {

/// GLSL ES 3.00 sources. Variants are made by prefixing #defines: SKINNED, SHADOWS, OUTLINE, DEPTH_ONLY.
struct Shaders {
    static const char* const MeshVertex;
    static const char* const MeshFragment;
    static const char* const QuadVertex;
    static const char* const QuadFragment;
    static const char* const FullScreenVertex;
    static const char* const SkyVertex;
    static const char* const SkyFragment;
    static const char* const PostFragment;
};

} // namespace engine::detail
