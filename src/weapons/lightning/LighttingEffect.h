#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class LineRenderer;
}

namespace Grimhollow {

/// One bolt: a jagged line between two points that takes a new shape three times over its 0.2 s of
/// real time and fades out, then hides itself for reuse.
class LighttingEffect : public engine::Component {
public:
    static constexpr float ALPHA_MESH = 0.2f; ///< real seconds a bolt lives

    engine::Ref<engine::LineRenderer> LightingMesh;
    glm::vec3 BeginPos{0};
    glm::vec3 EndPos{0};
    int flashTime = 3;      ///< shapes a bolt takes over its life
    int TotalDisplace = 20; ///< the first displacement scale; halves down to below 2
    float Rnd = 0.12f;      ///< metres of offset per unit of displacement, each axis
    glm::vec4 BeginColor{0.7f, 0.8f, 1, 1};
    glm::vec4 Endcolor{0.9f, 0.95f, 1, 1};
    float lineWidthSmall = 0.1f;
    float lineWidthBig = 0.5f;
    float alphaMesh = 0;
    bool playing = false;
    float countFlashTime = 0;

    void StartAction(glm::vec3 begin, glm::vec3 end, float width);
    /// A new random shape.
    void Play();

protected:
    void OnUpdate() override;

private:
    void DrawingLightning(glm::vec3 start, glm::vec3 end, int displace);

    std::vector<glm::vec3> points_;
};

} // namespace Grimhollow
