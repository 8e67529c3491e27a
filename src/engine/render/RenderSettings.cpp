/*
 * Holds the process-wide settings object and the presets that overwrite its look.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::Get() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::ApplyDayPreset() {
    // Resetting the whole object would also lose the chosen quality.
    QualitySettings kept = quality;
    *this = RenderSettings{};
    quality = kept;
}

// Fields not set here, such as the fog distances, keep their current values.
void RenderSettings::ApplyNightPreset() {
    ambientSky = {0.16f, 0.20f, 0.32f};
    ambientGround = {0.08f, 0.08f, 0.11f};
    fogColor = {0.08f, 0.10f, 0.16f};
    skyZenith = {0.02f, 0.03f, 0.08f};
    skyHorizon = {0.10f, 0.13f, 0.22f};
    skyGround = {0.05f, 0.05f, 0.07f};
    sunDiscSize = 1.6f;
    sunDiscColor = {0.80f, 0.86f, 1.0f};
    whiteBalanceTemperature = -10;
}

} // namespace engine
