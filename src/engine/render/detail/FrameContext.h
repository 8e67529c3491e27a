#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/detail/GlProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>

namespace engine {
class Camera;
}

namespace engine::detail {

class GpuResources;

enum ProgramId {
    Lit,
    LitSkinned,
    LitShadowed,
    LitSkinnedShadowed,
    Depth,
    DepthSkinned,
    Outline,
    OutlineSkinned,
    Sky,
    Quad,
    Post,
    PostBackdrop,
    ProgramCount,
};

/// Redundant GL state changes cost more than the draws on software GL, so every pass sets state
/// through here, and the draw counters for the frame's statistics live here too.
class GlState {
public:
    void Reset();
    void UseProgram(const GlProgram& program);
    void SetBlend(BlendMode mode);
    /// Culling of back faces, or none; `mirrored` swaps which winding is the front.
    void SetCull(bool cull, bool mirrored);
    void SetDepth(bool test, bool write);
    void BindTexture(std::uint32_t texture);
    /// Front faces wind clockwise on screen in our left-handed world; drawing into a flipped target
    /// (a render texture, kept top row first) turns that around.
    bool flipped = false;

    int drawCalls = 0;
    std::int64_t triangles = 0;

private:
    std::uint32_t program_ = ~0u;
    int blend_ = -1;
    int cull_ = -1;
    int front_ = -1;
    int depthTest_ = -1;
    int depthWrite_ = -1;
    std::uint32_t texture_ = ~0u;
};

/// What one camera's passes share: its matrices and the frame's lighting.
struct FrameContext {
    const Camera* camera = nullptr;
    glm::mat4 view{1}, projection{1}, viewProjection{1};
    Frustum frustum;
    glm::vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    glm::vec2 viewportSize{1};
    std::uint32_t cullingMask = ~0u;
    /// Distinguishes cameras so each program gets the camera's uniforms once.
    std::uint64_t stamp = 0;

    glm::vec3 sunDirection{0, 1, 0}; ///< towards the sun
    glm::vec3 sunColor{0};
    std::array<glm::vec4, 4> pointPositions{};
    std::array<glm::vec3, 4> pointColors{};
    int pointCount = 0;
    glm::vec4 fog{0};
    glm::vec3 fogColor{0};
    bool shadows = false;
    glm::mat4 shadowMatrix{1};
    std::uint32_t shadowTexture = 0;

    GlState* gl = nullptr;
    GpuResources* gpu = nullptr;
    std::array<GlProgram, ProgramCount>* programs = nullptr;

    GlProgram& Program(ProgramId id) const { return (*programs)[id]; }
    /// Binds the program and gives it this camera's uniforms if it has not had them yet.
    void Use(GlProgram& program) const;
    /// The point lights (bit i for pointPositions[i]) whose reach touches `box`. A light gives nothing
    /// past its range, so leaving out the others changes no pixel and spares their cost on every one.
    std::uint32_t PointLightsTouching(const Bounds& box) const;
    /// Hands the bound program only `lights` of this camera's point lights, if it has other ones.
    void UsePointLights(GlProgram& program, std::uint32_t lights) const;
};

} // namespace engine::detail
