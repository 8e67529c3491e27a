#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class Rigidbody;
struct PhysicsBody;
struct ShapeBuild;

/// A solid or trigger volume that follows its Transform. It is in the physics world while it is enabled
/// and its object active. With a Rigidbody on the same object it moves as that body; without one it is
/// static, and the world moves it to its Transform at each step (hit boxes on animated bones track them).
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    /// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes anything.
    void SetTrigger(bool trigger);
    /// Offset of the shape from the object's origin, in local space (scaled with the object).
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);

    /// The Rigidbody on this object, or null.
    Rigidbody* AttachedRigidbody() const;
    /// Creation order: the world orders contact events by it, so that a run repeats exactly.
    std::uint64_t Id() const { return id_; }

protected:
    Collider();
    /// Rebuilds the shape after a size change, when the collider is in the world.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class Ragdoll;

    /// Fills `build` with the shape, scaled by the object's world scale.
    virtual void BuildShape(ShapeBuild& build, glm::vec3 scale) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    std::unique_ptr<PhysicsBody> body_;
    std::uint64_t id_;
    glm::vec3 center_{0};
    bool isTrigger_ = false;
};

} // namespace engine
