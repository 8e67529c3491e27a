#include "weapons/player/ArmsFillLight.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Grimhollow {

namespace {
float Luminance(glm::vec3 colour) {
    return glm::dot(colour, glm::vec3(0.3f, 0.59f, 0.11f));
}
} // namespace

float ArmsFillLight::SceneLight() {
    const auto& look = engine::RenderSettings::Get();
    float light = Luminance(look.ambientSky);
    if (const engine::Light* sun = engine::Light::Sun()) {
        light += Luminance(sun->color) * sun->intensity;
    }
    return light;
}

float ArmsFillLight::IntensityFor(float sceneLight) const {
    return std::max(floor - sceneLight, 0.0f) * gain;
}

void ArmsFillLight::OnLateUpdate() {
    // Every frame, because the weather changes the sun and the shade when a day begins.
    if (fill) {
        fill->intensity = IntensityFor(SceneLight());
        fill->SetEnabled(fill->intensity > 0);
    }
}

} // namespace Grimhollow
