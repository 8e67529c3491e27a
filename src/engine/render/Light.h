#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

enum class LightType { Directional, Point };

/// A light for forward shading. The first enabled directional light is the sun: it shines along its
/// transform's +Z and tints the sky's sun disc. Point lights beyond the nearest few are dropped.
class Light : public Component {
public:
    /// Also leaves the frame's lists when the world is torn down without hooks.
    ~Light() override;

    /// Point lights shaded a frame; each costs every lit pixel a little on software GL.
    static constexpr int MaxPointLights = 4;

    LightType type = LightType::Point;
    glm::vec3 color{1, 1, 1};
    float intensity = 1;
    float range = 10; ///< metres, point lights only; the light fades to nothing there
    /// The sun only, and only when the quality settings allow shadows.
    bool castShadows = false;

    static const std::vector<Light*>& AllLights();
    /// The first enabled directional light, or null.
    static Light* Sun();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
