#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace Grimhollow {

/// A flat blob shadow under the zombie on the road: re-aimed by a ray ten times a second and eased in
/// between, so that it costs one ray per zombie every 0.1 s.
class ZombieShadow : public engine::Component {
public:
    static constexpr float RayInterval = 0.1f; ///< seconds between two rays; longer lags on slopes
    static constexpr float RayLength = 2;      ///< metres below the bones at which ground still counts
    static constexpr float SmoothTime = 0.05f; ///< seconds of easing towards the wanted pose

    /// What draws the blob: a flat quad lying in this object's plane.
    engine::Ref<engine::SpriteRenderer> MeshRendererRef;
    /// The bones whose mean position the shadow follows; at least one.
    std::vector<engine::Ref<engine::Transform>> Transforms;
    bool IsShow = false;
    glm::vec3 currentVelocityforward{0};
    glm::vec3 currentVelocityposition{0};
    float interval = 0;
    glm::vec3 desforward{0};
    glm::vec3 desposition{0};
    glm::vec3 beginScale{1};
    engine::Ray ray;
    std::uint32_t raycastLayer = 0; ///< layer mask of the road

    void EnableShadow(bool v);
    void SetLocalScale(glm::vec3 v);

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    void Aim();
    void AimWithoutGround(glm::vec3 mean);
    void Snap();
    void Place(glm::vec3 forward, glm::vec3 position);
};

} // namespace Grimhollow
