/*
 * Skips GL state calls that would change nothing and gives shader programs the current camera's
 * uniforms. FrameContext::Use binds through GlState, then uploads the shared uniforms when the
 * program's stamp differs. After it, UsePointLights can narrow the bound program to the lights
 * PointLightsTouching found for a box. GlState knows only what passed through it, so Reset has to
 * follow direct GL calls that touch the same state.
 */
#include "engine/render/detail/FrameContext.h"

#include "engine/render/RenderSettings.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::detail {

// Sets values no setter can be passed, so the next call of each reaches GL. `flipped` and the draw
// counters are kept.
void GlState::Reset() {
    program_ = ~0u;
    blend_ = cull_ = front_ = depthTest_ = depthWrite_ = -1;
    texture_ = ~0u;
}

void GlState::UseProgram(const GlProgram& program) {
    if (program.id != program_) {
        glUseProgram(program.id);
        program_ = program.id;
    }
}

void GlState::SetBlend(BlendMode mode) {
    if (int(mode) == blend_) {
        return;
    }
    blend_ = int(mode);
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Alpha) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // Adds the source scaled by its alpha and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
}

void GlState::SetCull(bool cull, bool mirrored) {
    if (int(cull) != cull_) {
        cull_ = int(cull);
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    // Either flag alone turns the winding to counter-clockwise; both together cancel out and give
    // clockwise again.
    int front = (mirrored != flipped) ? GL_CCW : GL_CW;
    if (cull && front != front_) {
        front_ = front;
        glFrontFace(GLenum(front));
    }
}

void GlState::SetDepth(bool test, bool write) {
    if (int(test) != depthTest_) {
        depthTest_ = int(test);
        test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    }
    if (int(write) != depthWrite_) {
        depthWrite_ = int(write);
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

void GlState::BindTexture(std::uint32_t texture) {
    if (texture != texture_) {
        // The cached name stands for unit 0 alone; a skipped call doesn't make that unit active.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        texture_ = texture;
    }
}

void FrameContext::Use(GlProgram& program) const {
    gl->UseProgram(program);
    // A new program holds stamp 0, so a context needs a non-zero stamp, and a fresh one whenever
    // its values change, or the old uniforms stay.
    if (program.stamp == stamp) {
        return;
    }
    program.stamp = stamp;
    const auto& settings = RenderSettings::Get();
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(position));
    glUniform4fv(program.fog, 1, glm::value_ptr(fog));
    glUniform3fv(program.fogColor, 1, glm::value_ptr(fogColor));
    glUniform3fv(program.sunDirection, 1, glm::value_ptr(sunDirection));
    glUniform3fv(program.sunColor, 1, glm::value_ptr(sunColor));
    glUniform3fv(program.ambientSky, 1, glm::value_ptr(settings.ambientSky));
    glUniform3fv(program.ambientGround, 1, glm::value_ptr(settings.ambientGround));
    glUniform4fv(program.pointPositions, 4, glm::value_ptr(pointPositions[0]));
    glUniform3fv(program.pointColors, 4, glm::value_ptr(pointColors[0]));
    glUniform1i(program.pointCount, pointCount);
    // Records that all lights were uploaded: a count of 2 gives binary 11.
    program.pointLights = (1u << pointCount) - 1;
    glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    // The width is in pixels at a height of 720, so 2 becomes 4 at 1440. Doubling before the
    // division converts to clip space, which is 2 units across.
    float pixels = settings.outlineWidth * viewportSize.y / 720.0f;
    glUniform2f(program.outline, pixels * 2 / viewportSize.x, pixels * 2 / viewportSize.y);
}

std::uint32_t FrameContext::PointLightsTouching(const Bounds& box) const {
    std::uint32_t lights = 0;
    for (int i = 0; i < pointCount; ++i) {
        glm::vec3 centre{pointPositions[i]};
        // The point of the box closest to the light; a light inside the box is its own closest
        // point, at distance 0. `w` holds one over the range, so 0.1 means a reach of 10.
        glm::vec3 nearest = glm::clamp(centre, box.min, box.max);
        float range = 1.0f / pointPositions[i].w;
        glm::vec3 apart = nearest - centre;
        lights |= glm::dot(apart, apart) < range * range ? 1u << i : 0u;
    }
    return lights;
}

void FrameContext::UsePointLights(GlProgram& program, std::uint32_t lights) const {
    // Uniform calls write to the bound program, so Use must come first. A negative location means
    // this variant takes no point lights.
    if (program.pointCount < 0 || lights == program.pointLights) {
        return;
    }
    program.pointLights = lights;
    std::array<glm::vec4, 4> positions{};
    std::array<glm::vec3, 4> colors{};
    int count = 0;
    for (int i = 0; i < pointCount; ++i) {
        if ((lights & (1u << i)) != 0) {
            // Chosen lights are packed to the front: bits 101 put lights 0 and 2 in slots 0 and 1,
            // with a count of 2.
            positions[count] = pointPositions[i];
            colors[count++] = pointColors[i];
        }
    }
    glUniform4fv(program.pointPositions, 4, glm::value_ptr(positions[0]));
    glUniform3fv(program.pointColors, 4, glm::value_ptr(colors[0]));
    glUniform1i(program.pointCount, count);
}

} // namespace engine::detail
