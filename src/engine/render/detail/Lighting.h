#pragma once

#include <glm/mat4x4.hpp>

namespace engine {
class Camera;
}

namespace engine::detail {

struct FrameContext;

/// Turns the lights and RenderSettings into shader inputs.
struct Lighting {
    /// The sun (first directional light) and the fog, shared by every camera of the frame.
    static void ApplySunAndFog(FrameContext& context);
    /// The point lights that matter most to this camera: nearest first, counting their range.
    static void ChoosePointLights(FrameContext& context);
    static bool SunCastsShadows();
    /// An orthographic box along the sun covering `distance` metres in front of the camera, moved in
    /// whole texels so the shadow edges do not crawl as the camera turns.
    static glm::mat4 ShadowViewProjection(const Camera& camera, float distance, int resolution);
};

} // namespace engine::detail
