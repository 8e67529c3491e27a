#pragma once

#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

/// Position, rotation and scale of a GameObject, relative to its parent. Every object has exactly one,
/// created with it. World values are cached and recomputed only after a change up the hierarchy.
/// The world is left-handed, in metres: +X right, +Y up, +Z forward. Rotations use ordinary quaternion
/// maths, so a positive yaw turns right. glTF files are mirrored on X when they load.
class Transform final : public Component {
public:
    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    void SetLocalScale(glm::vec3 scale);
    void SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// The world scale along each local axis (ignores shear).
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    /// Euler angles in degrees, applied Z, then X, then Y (yaw last), as level designers think of them.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Forward() const; ///< +Z of this transform, in world space.
    glm::vec3 Right() const;   ///< +X
    glm::vec3 Up() const;      ///< +Y

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns so that +Z points at the target, keeping `up` as near to +Y as it can.
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

    Transform* Parent() const;
    /// Keeps the world pose when `keepWorld` is true, else the local one.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const;
    Transform& Child(int index) const;
    /// A descendant by a '/'-separated path of names, or null.
    Transform* Find(std::string_view path) const;
    /// Index among its siblings.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Grows whenever the world matrix may have changed; renderers compare it to skip work.
    std::uint64_t Version() const;

private:
    friend class GameObject;
    void MarkDirty();

    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 1;
};

} // namespace engine
