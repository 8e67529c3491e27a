#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {
class Light;
}

namespace Grimhollow {

/// Tops up the light on the first-person arms and weapon when the place is too dark to read them by
/// (at night the moon and the flat grey shade leave them a silhouette). It drives a point light that
/// only the weapon's camera sees, so the scene keeps its night; by day it stays off.
class ArmsFillLight : public engine::Component {
public:
    engine::Ref<engine::Light> fill;
    /// The light on the arms (luminance of the shade plus the sun's colour times intensity) below which
    /// the place counts as dark: under an overcast day's 1.27, well over a night's 0.5.
    float floor = 1.1f;
    /// The fill's intensity for each unit of light missing below `floor`. Several times over, because
    /// the point light loses most of itself in the half metre to the weapon and at the flanks' angles,
    /// and gunmetal is dark; higher flattens the night look of the weapon.
    float gain = 3.8f;

    /// The fill's intensity for a place with this much light on the arms already.
    float IntensityFor(float sceneLight) const;
    /// The light on the arms from the current shade and sun.
    static float SceneLight();

protected:
    void OnLateUpdate() override;
};

} // namespace Grimhollow
