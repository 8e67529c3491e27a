#pragma once

#include "engine/render/QualitySettings.h"

#include <glm/vec3.hpp>

namespace engine {

enum class FogMode { Off, Linear, Exponential };

/// The look of the whole picture: ambient light, fog, sky, post effects and quality. One per process,
/// set by content (day and night presets) and by the settings menu; works without a GL context.
class RenderSettings {
public:
    static RenderSettings& Get();

    /// Shade lit from above (sky) and below (ground); the two blend by the surface's facing.
    glm::vec3 ambientSky{0.42f, 0.46f, 0.55f};
    glm::vec3 ambientGround{0.30f, 0.27f, 0.24f};

    FogMode fogMode = FogMode::Linear;
    glm::vec3 fogColor{0.70f, 0.74f, 0.80f};
    float fogStart = 20;       ///< metres, linear fog
    float fogEnd = 140;        ///< metres, linear fog: fully fogged from here
    float fogDensity = 0.015f; ///< per metre, exponential fog

    glm::vec3 skyZenith{0.30f, 0.48f, 0.78f};
    glm::vec3 skyHorizon{0.72f, 0.78f, 0.84f};
    glm::vec3 skyGround{0.42f, 0.40f, 0.38f};
    float sunDiscSize = 2.5f; ///< degrees across; 0 hides the disc
    glm::vec3 sunDiscColor{1.0f, 0.93f, 0.75f};

    /// Post effects, drawn when quality.post is on.
    float whiteBalanceTemperature = 0; ///< -100 (cool) to 100 (warm)
    float whiteBalanceTint = 0;        ///< -100 (green) to 100 (magenta)
    /// The menu backdrop behind an open screen: 0 is off, 1 fully blurred and darkened, up to 1.5.
    float backdropWeight = 0;
    glm::vec3 outlineColor{1.0f, 0.55f, 0.1f};
    float outlineWidth = 3; ///< pixels of the reference 720-line screen

    QualitySettings quality;

    /// A warm sun and cool shade.
    void ApplyDayPreset();
    /// Moonlight: dark blue ambient and fog, a pale small disc.
    void ApplyNightPreset();
};

} // namespace engine
