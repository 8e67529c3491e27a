#pragma once

#include <cstdint>
#include <string>

namespace engine::detail {

/// A linked shader program and the locations of every uniform the renderer sets (-1 when the
/// variant lacks it, which GL ignores). `stamp` marks the camera whose shared uniforms it holds.
struct GlProgram {
    std::uint32_t id = 0;
    std::uint64_t stamp = 0;
    /// Which of the camera's point lights the program was last given, as bits.
    std::uint32_t pointLights = 0;
    int viewProjection = -1, model = -1, cameraPosition = -1, fog = -1, fogColor = -1, shadowMatrix = -1;
    int outline = -1, outlineCenter = -1, joints = -1, texture = -1, textured = -1, color = -1, emission = -1,
        cutoff = -1, unlit = -1;
    int sunDirection = -1, sunColor = -1, ambientSky = -1, ambientGround = -1;
    int pointPositions = -1, pointColors = -1, pointCount = -1, shadowMap = -1;
    int fogOn = -1, alphaMask = -1, additive = -1, inverseViewProjection = -1, skyZenith = -1,
        skyHorizon = -1;
    int skyGround = -1, sunDiscColor = -1, sunDiscCos = -1, balance = -1, backdrop = -1, texel = -1;

    /// Compiles with `defines` put before each source; logs the compiler's reason on failure.
    bool Build(const char* name, const std::string& defines, const char* vertex, const char* fragment);
    void Release();
};

} // namespace engine::detail
