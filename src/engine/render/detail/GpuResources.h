#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class Mesh;
class RenderTexture;
} // namespace engine

namespace engine::detail {

/// Brings CPU meshes, images and render textures to the GPU when first drawn or changed, and deletes
/// the GPU copies of dead ones.
class GpuResources {
public:
    void Initialize();
    void Release();
    void CollectGarbage();

    /// False when the mesh has nothing to draw or is malformed (reported once a version).
    bool PrepareMesh(const Mesh& mesh);
    /// The GL texture for `image`; a white texel for null, empty or not yet drawn render textures.
    std::uint32_t Texture(const Image* image);
    /// Makes or resizes the framebuffer of a render texture.
    bool PrepareTarget(RenderTexture& target);
    std::uint32_t WhiteTexture() const { return white_; }

private:
    void UploadTexture(const Image& image);

    std::uint32_t white_ = 0;
    std::vector<std::uint8_t> scratch_;
};

} // namespace engine::detail
