/*
 * Draws the sky and the final pass from the scene to the output, both as one triangle without
 * vertex data. DrawSky takes its colours from the render settings and its view, sun and fog from
 * the frame context. DrawPost works out a colour balance and a backdrop weight, then either copies
 * the scene or runs one of two programs over it. Initialize must come first, as both passes draw
 * with the empty vertex array it makes.
 */
#include "engine/render/detail/ScreenPasses.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/detail/FrameContext.h"
#include "engine/render/detail/FrameTargets.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine::detail {

void ScreenPasses::Initialize() {
    // No attributes are ever attached, so the vertex shaders have to produce the corners
    // themselves.
    glGenVertexArrays(1, &emptyArray_);
}

void ScreenPasses::Release() {
    glDeleteVertexArrays(1, &emptyArray_);
    emptyArray_ = 0;
}

void ScreenPasses::DrawSky(const FrameContext& context) {
    const auto& settings = RenderSettings::Get();
    GlProgram& program = context.Program(Sky);
    context.gl->UseProgram(program);
    context.gl->SetDepth(true, false);
    context.gl->SetBlend(BlendMode::Opaque);
    context.gl->SetCull(false, false);
    glm::mat4 inverse = glm::inverse(context.viewProjection);
    glUniformMatrix4fv(program.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(program.skyZenith, 1, glm::value_ptr(settings.skyZenith));
    glUniform3fv(program.skyHorizon, 1, glm::value_ptr(settings.skyHorizon));
    glUniform3fv(program.skyGround, 1, glm::value_ptr(settings.skyGround));
    glUniform3fv(program.sunDirection, 1, glm::value_ptr(context.sunDirection));
    // A sun with no light loses its disc too: the colour becomes black.
    glm::vec3 disc = settings.sunDiscColor * (glm::length(context.sunColor) > 0 ? 1.0f : 0.0f);
    glUniform3fv(program.sunDiscColor, 1, glm::value_ptr(disc));
    // The size is an angle across in degrees, so half of it gives the edge: size 2 yields cos 1°,
    // about 0.99985. For size 0 the limit is 2, which no cosine can reach.
    float discCos = settings.sunDiscSize > 0 ? std::cos(glm::radians(settings.sunDiscSize * 0.5f)) : 2.0f;
    glUniform1f(program.sunDiscCos, discCos);
    glUniform3fv(program.fogColor, 1, glm::value_ptr(context.fogColor));
    glUniform1f(program.fogOn, context.fog.x > 0 ? 1.0f : 0.0f);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++context.gl->drawCalls;
    ++context.gl->triangles;
}

void ScreenPasses::DrawPost(GlState& gl, GlProgram& grade, GlProgram& backdropProgram,
                            const FrameTargets& targets, std::uint32_t output, int width, int height) {
    const auto& settings = RenderSettings::Get();
    bool post = settings.quality.post;
    float backdrop = post ? std::clamp(settings.backdropWeight, 0.0f, 1.5f) : 0.0f;
    glm::vec3 balance{1};
    if (post) {
        float t = settings.whiteBalanceTemperature / 100.0f, tint = settings.whiteBalanceTint / 100.0f;
        // Temperature 50 with no tint gives (1.06, 1, 0.94). Its weighted brightness is about
        // 1.011, and dividing by that leaves roughly (1.048, 0.989, 0.930).
        balance = {1 + 0.12f * t + 0.04f * tint, 1 - 0.1f * tint, 1 - 0.12f * t + 0.04f * tint};
        // Keeps brightness: only the colour moves.
        balance /= glm::dot(balance, glm::vec3(0.299f, 0.587f, 0.114f));
    }
    if (backdrop <= 0 && glm::all(glm::lessThan(glm::abs(balance - 1.0f), glm::vec3(1e-3f)))) {
        // Nothing to grade: a copy is several times cheaper than a full-screen shader on software GL.
        targets.BindSceneForReading();
        glBlitFramebuffer(0, 0, targets.Width(), targets.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          targets.Width() == width && targets.Height() == height ? GL_NEAREST : GL_LINEAR);
        // Binds the output for reading as well as drawing, so the scene is no longer the read
        // source.
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        return;
    }
    gl.BindTexture(targets.SceneTexture());
    // The filter is changed only when the need for mipmaps changes, and the flag remembers the
    // last choice.
    if ((backdrop > 0) != sceneMipmaps_) {
        sceneMipmaps_ = backdrop > 0;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        sceneMipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
    if (sceneMipmaps_) {
        // The levels are rebuilt on each call that needs them, because the scene's picture changes
        // underneath.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    GlProgram& program = sceneMipmaps_ ? backdropProgram : grade;
    gl.UseProgram(program);
    glUniform3fv(program.balance, 1, glm::value_ptr(balance));
    glUniform1f(program.backdrop, backdrop);
    glUniform2f(program.texel, 1.0f / float(targets.Width()), 1.0f / float(targets.Height()));
    glViewport(0, 0, width, height);
    gl.SetDepth(false, false);
    gl.SetBlend(BlendMode::Opaque);
    gl.SetCull(false, false);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++gl.drawCalls;
    ++gl.triangles;
}

} // namespace engine::detail
