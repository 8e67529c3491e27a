/*
 * Keeps a local position, rotation and scale and derives the world pose from them and the
 * ancestors. Setters store a local value and mark the subtree dirty; LocalToWorld rebuilds the
 * cached matrix, parents first, when something reads it. World-space setters convert into the
 * parent's space and then go through the local setters, so they mark the cache the same way. The
 * later functions edit the hierarchy: SetParent moves ownership between child lists and scene
 * roots and passes changes of activity on to WorldAccess.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WorldAccess.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// fmod keeps the sign of its input, so -450 leaves -90, which becomes 270.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

glm::quat FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // Z first, then X, then Y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Inverts FromEuler by reading entries of the combined Y * X * Z matrix: column 2 holds -sin x in
// row 1, and sin y and cos y, both times cos x, in rows 0 and 2.
glm::vec3 ToEuler(glm::quat rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation)); // m[column][row]
    // Rounding can push the entry just past 1, where asin would give NaN.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 degrees cos x is almost 0 and yaw and roll turn about the same axis,
        // so roll is set to 0 and yaw takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

} // namespace

void Transform::MarkDirty() {
    if (dirty_) {
        return; // descendants of a dirty transform are dirty already
    }
    dirty_ = true;
    for (auto& child : gameObject().Children()) {
        child->transform().MarkDirty();
    }
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat rotation) {
    localRotation_ = rotation;
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
    MarkDirty();
}

// A rebuild cleans the ancestors first, so a clean transform never sits below a dirty one; the
// early return in MarkDirty relies on that. The returned reference points into the cache, whose
// contents change at a later rebuild.
const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
        Transform* parent = Parent();
        world_ = parent != nullptr ? parent->LocalToWorld() * local : local;
        dirty_ = false;
        ++const_cast<Transform*>(this)->version_;
    }
    return world_;
}

// Forces a pending rebuild first, because the counter moves only when the matrix is rebuilt.
// Several setter calls between two reads therefore add just 1.
std::uint64_t Transform::Version() const {
    LocalToWorld();
    return version_;
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}
glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

// Multiplies rotations up the chain instead of decomposing the matrix, whose axes may be scaled or
// sheared.
glm::quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPosition(glm::vec3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? glm::vec3(parent->WorldToLocal() * glm::vec4(position, 1))
                                       : position);
}

// Solves parent * local = rotation for local: under a parent yawed by 90 degrees, a world yaw of
// 120 is stored as 30.
void Transform::SetRotation(glm::quat rotation) {
    Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(FromEuler(degrees));
}
glm::vec3 Transform::LocalEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
}
glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    return Rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    glm::vec3 toTarget = target - Position();
    // The test is on the squared distance, so a target within about 1e-6 of the position leaves
    // the rotation alone; normalizing a zero vector would give NaN.
    if (glm::dot(toTarget, toTarget) < 1e-12f) {
        return;
    }
    glm::vec3 forward = glm::normalize(toTarget);
    glm::vec3 right = glm::cross(up, forward);
    if (glm::dot(right, right) < 1e-12f) {
        // For a straight-down view with the default up, this gives +X as right, and the up axis
        // computed below comes out as +Z.
        right = glm::cross(glm::vec3(0, 0, 1), forward); // looking straight up or down
    }
    right = glm::normalize(right);
    SetRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Transform* Transform::Parent() const {
    GameObject* parent = gameObject().Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    GameObject& self = gameObject();
    GameObject* newParent = parent != nullptr ? &parent->gameObject() : nullptr;
    if (newParent == self.parent_) {
        return;
    }
    for (GameObject* up = newParent; up != nullptr; up = up->parent_) {
        if (up == &self) {
            return; // a parent cannot become its own descendant
        }
    }
    // Read before the links change, because the pose and the activity all depend on the present
    // parent.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    bool wasActive = self.ActiveInHierarchy();

    auto& from = self.parent_ != nullptr ? self.parent_->children_ : self.scene_->roots_;
    auto found =
        std::find_if(from.begin(), from.end(), [&](const auto& child) { return child.get() == &self; });
    // Ownership is taken out before the slot is erased; erasing a slot that still owned the object
    // would delete it.
    std::unique_ptr<GameObject> owned = std::move(*found);
    from.erase(found);
    auto& to = newParent != nullptr ? newParent->children_ : self.scene_->roots_;
    to.push_back(std::move(owned));
    self.parent_ = newParent;
    // Descendants carry their own scene pointer, so the whole subtree is updated, inactive objects
    // included.
    if (newParent != nullptr && newParent->scene_ != self.scene_) {
        self.Visit(true, [&](const GameObject& object) {
            const_cast<GameObject&>(object).scene_ = newParent->scene_;
            return true;
        });
    }

    dirty_ = false; // force the whole subtree to be marked again
    MarkDirty();
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes 0.5 locally. The floor of 1e-6
        // avoids dividing by a parent scale of 0.
        glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1);
        SetLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }

    bool nowActive = self.ActiveInHierarchy();
    if (wasActive && !nowActive) {
        WorldAccess::Deactivate(self);
    } else if (!wasActive && nowActive) {
        if (WorldAccess::Building()) {
            WorldAccess::DeferActivation(self);
        } else {
            WorldAccess::Activate(self);
        }
    }
}

int Transform::ChildCount() const {
    return static_cast<int>(gameObject().Children().size());
}

Transform& Transform::Child(int index) const {
    return gameObject().Children().at(index)->transform();
}

// Takes one name per pass and looks only at direct children: "a/b" finds child a, then b below it.
// The first child of that name is taken with no backtracking to a later namesake, and an empty
// path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject().Children()) {
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
    const GameObject& self = gameObject();
    auto& siblings = self.parent_ != nullptr ? self.parent_->children_ : self.scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    auto& siblings = self.parent_ != nullptr ? self.parent_->children_ : self.scene_->roots_;
    int current = SiblingIndex();
    // The target counts positions after removal, so size - 1 means the end. Moving A to 2 in A, B,
    // C, D leaves B, C, D and then gives B, C, A, D; an index of 99 is clamped to 3.
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(owned));
}

} // namespace engine
