#pragma once

#include "engine/core/Ray.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClear {
    Sky,       ///< the gradient sky of RenderSettings, and depth
    Color,     ///< backgroundColor and depth
    DepthOnly, ///< keeps the picture below (an overlay camera for the first-person weapon)
    Nothing,
};

/// Draws the world as seen along its transform's +Z. Cameras draw in rising `depth`; each covers
/// `rect` of its target. Coordinates: screen points are pixels of the target with the origin at the
/// top left; viewport points are the same rectangle normalised to 0..1. Their z is the distance in
/// front of the camera, in metres. All of this works without a GL context.
class Camera : public Component {
public:
    /// Also leaves the frame's lists when the world is torn down without hooks.
    ~Camera() override;

    float fieldOfView = 60; ///< vertical, degrees
    float nearClip = 0.1f;  ///< metres; nearer gives depth fighting far away
    float farClip = 400;    ///< metres; further culls less and costs geometry
    bool orthographic = false;
    float orthographicSize = 5; ///< half the view height, metres
    CameraClear clear = CameraClear::Sky;
    glm::vec4 backgroundColor{0.2f, 0.22f, 0.26f, 1};
    std::uint32_t cullingMask = ~0u; ///< bit n shows layer n
    float depth = 0;
    /// The part of the target drawn into: x, y, width, height, normalised, origin top left.
    glm::vec4 rect{0, 0, 1, 1};
    /// Null draws to the screen. A camera with a target draws only on frames whose interface shows it.
    RenderTexture* targetTexture = nullptr;
    /// Draws the selected objects' outline (MeshRenderer::outlined) for this camera.
    bool drawOutlines = true;

    /// The size in pixels of what cameras without a target draw into; the renderer sets it each frame.
    static void SetScreenSize(int width, int height);
    static glm::ivec2 ScreenSize();
    /// The enabled camera tagged "MainCamera", else the enabled one of lowest depth; null when none.
    static Camera* Main();
    /// Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    glm::ivec2 TargetSize() const;
    /// x, y, width, height in target pixels, origin top left.
    glm::vec4 PixelRect() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const; ///< world to camera (+Z forward, left-handed)
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum GetFrustum() const { return Frustum(ViewProjection()); }

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec2 ScreenToViewportPoint(glm::vec2 screen) const;
    glm::vec2 ViewportToScreenPoint(glm::vec2 viewport) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
