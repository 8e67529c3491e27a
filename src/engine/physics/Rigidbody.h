#pragma once

#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Collider;
struct PhysicsBody;

/// How AddForce applies its vector: Force (newtons, over the step) and Acceleration (m/s², over the step)
/// act for one step; Impulse (newton-seconds) and VelocityChange (m/s) act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Gives the Collider on its object a body. Kinematic bodies follow their Transform and push dynamic
/// ones; dynamic bodies fall, collide and write their pose to the Transform after each step. A body
/// acts only through the one Collider on its own object.
class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return kinematic_; }
    /// Takes effect at once, so that a force applied right after switching to dynamic acts.
    void SetKinematic(bool kinematic);
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Damping, 0 to 1: the share of speed lost each second. Higher settles sooner and looks heavier.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    /// m/s. A kinematic body reports the speed of its last move.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 radiansPerSecond);
    glm::vec3 Position() const;

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position`, weakening linearly to nothing at `radius` (0: no fall-off). The push
    /// points from the explosion, lowered by `upwardsModifier` metres, to the body: a positive value
    /// lifts. Nothing beyond `radius`.
    void AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// Moves a kinematic body at the next step (its Transform moves now).
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsWorld;
    friend class Collider;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    /// The collider this body drives, when it is in the world.
    Collider* Body() const;
    /// Its Bullet body while it is dynamic and in the world, else null.
    PhysicsBody* DynamicBody() const;
    void Refresh();

    glm::vec3 velocityBeforeStep_{0};
    bool attached_ = false; // enabled on an active object: only then does it drive the collider
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
};

} // namespace engine
