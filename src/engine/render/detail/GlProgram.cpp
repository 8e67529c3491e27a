/*
 * Turns a pair of shader sources into a linked program with its uniform locations looked up. Build
 * compiles both stages, links them, fills in the locations and fixes the sampler units, logging
 * and returning false if a stage or the link fails. It overwrites `id`, so call Release before
 * building the same object again. A GL context must be current for both.
 */
#include "engine/render/detail/GlProgram.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

namespace engine::detail {

namespace {

GLuint Compile(const char* name, GLenum stage, const std::string& defines, const char* source) {
    // The version directive has to be the first line, so the defines follow it. Nothing separates
    // them from the source, so they must bring their own final line break.
    std::string text = "#version 300 es\n" + defines + source;
    const char* pointer = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer message is cut to fit, with its terminating null.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("shader '{}' ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

bool GlProgram::Build(const char* name, const std::string& defines, const char* vertex,
                      const char* fragment) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, defines, vertex);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, defines, fragment);
    // Checked after both stages have compiled, so one run logs the errors of both. Deleting shader
    // 0 does nothing, which covers the stage that failed.
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        Log::Error("shader '{}' does not link: {}", name, log);
        Release();
        return false;
    }
    // Locations are valid for this link alone, so they are fetched again on each build.
    auto at = [&](const char* uniform) { return glGetUniformLocation(id, uniform); };
    viewProjection = at("uViewProjection"), model = at("uModel"), cameraPosition = at("uCameraPosition");
    fog = at("uFog"), fogColor = at("uFogColor"), shadowMatrix = at("uShadowMatrix"),
    outline = at("uOutline");
    outlineCenter = at("uOutlineCenter");
    joints = at("uJoints"), texture = at("uTexture"), textured = at("uTextured"), color = at("uColor"),
    emission = at("uEmission");
    cutoff = at("uCutoff"), unlit = at("uUnlit"), sunDirection = at("uSunDirection"),
    sunColor = at("uSunColor");
    ambientSky = at("uAmbientSky"), ambientGround = at("uAmbientGround"),
    pointPositions = at("uPointPositions");
    pointColors = at("uPointColors"), pointCount = at("uPointCount"), shadowMap = at("uShadowMap");
    fogOn = at("uFogOn"), alphaMask = at("uAlphaMask"), additive = at("uAdditive"),
    inverseViewProjection = at("uInverseViewProjection");
    skyZenith = at("uSkyZenith"), skyHorizon = at("uSkyHorizon"), skyGround = at("uSkyGround");
    sunDiscColor = at("uSunDiscColor"), sunDiscCos = at("uSunDiscCos");
    balance = at("uBalance"), backdrop = at("uBackdrop"), texel = at("uTexel");
    // Samplers never move: the colour texture on unit 0, the shadow map on unit 1, the scene on 0.
    glUseProgram(id);
    // Sampler units are stored in the program, so setting them once is enough. The program stays
    // bound on return without GlState knowing.
    glUniform1i(texture, 0);
    glUniform1i(shadowMap, 1);
    glUniform1i(at("uScene"), 0);
    return true;
}

void GlProgram::Release() {
    if (id != 0) {
        glDeleteProgram(id);
        // Makes a second call harmless; the uniform locations keep their old values until the next
        // Build.
        id = 0;
    }
}

} // namespace engine::detail
