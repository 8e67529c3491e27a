#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class Image;

/// A ribbon through points, turned to face the camera (tracers, ropes, the throw arc).
class LineRenderer : public Component {
public:
    /// Also leaves the frame's lists when the world is torn down without hooks.
    ~LineRenderer() override;

    std::vector<glm::vec3> positions;
    /// Points in world space; otherwise in this transform's space.
    bool useWorldSpace = true;
    float startWidth = 0.05f; ///< metres
    float endWidth = 0.05f;
    glm::vec4 startColor{1};
    glm::vec4 endColor{1};
    const Image* image = nullptr; ///< stretched along the line, u from start to end
    BlendMode blend = BlendMode::Alpha;

    static const std::vector<LineRenderer*>& AllLines();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
