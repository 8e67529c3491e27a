#pragma once

#include <cstdint>

namespace engine::detail {

/// The offscreen surfaces of a frame: the 3D view at render scale (multisampled when asked, then
/// resolved into a texture the post pass reads) and the sun's shadow map. Remade only when sizes change.
class FrameTargets {
public:
    bool Prepare(int width, int height, int samples);
    /// Where cameras draw: the multisampled buffer when there is one.
    void BindScene() const;
    /// Copies the multisampled picture into the scene texture.
    void Resolve() const;
    /// The resolved picture as the source of a copy.
    void BindSceneForReading() const;
    std::uint32_t SceneTexture() const { return sceneTexture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    bool PrepareShadow(int resolution);
    void BindShadow() const;
    std::uint32_t ShadowTexture() const { return shadowTexture_; }
    int ShadowResolution() const { return shadowResolution_; }

    void Release();

private:
    void ReleaseScene();

    int width_ = 0, height_ = 0, samples_ = 0;
    std::uint32_t sceneFramebuffer_ = 0, sceneTexture_ = 0, sceneDepth_ = 0;
    std::uint32_t msaaFramebuffer_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    int shadowResolution_ = 0;
    std::uint32_t shadowFramebuffer_ = 0, shadowTexture_ = 0;
};

} // namespace engine::detail
