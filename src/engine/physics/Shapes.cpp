// The shapes of the primitive colliders; one file, because each is a few lines of Bullet.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

namespace {
/// Bullet's default skin, in metres. Thin shapes get less, so that a 2 cm plate keeps its thickness.
constexpr float DefaultMargin = 0.04f;
float MaxOf(glm::vec3 v) {
    return std::max({v.x, v.y, v.z});
}
} // namespace

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

void BoxCollider::BuildShape(ShapeBuild& build, glm::vec3 scale) const {
    // The floor of 1 mm keeps a zero size or scale from making a box without volume; a negative
    // scale counts by its magnitude.
    glm::vec3 half = glm::max(0.5f * size_ * glm::abs(scale), glm::vec3(0.001f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // At most half the smallest half extent. The 2 cm plate has a half extent of 0.01 and gets
    // 0.005; from 0.08 upwards the default applies. Bullet keeps the outer size when the margin
    // changes.
    box->setMargin(std::min(DefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    build.shape = std::move(box);
}

void SphereCollider::SetRadius(float metres) {
    radius_ = std::max(metres, 0.0f);
    ShapeChanged();
}

void SphereCollider::BuildShape(ShapeBuild& build, glm::vec3 scale) const {
    // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 under a scale
    // of (1, 3, 1) becomes 1.5.
    build.shape = std::make_unique<btSphereShape>(std::max(radius_ * MaxOf(glm::abs(scale)), 0.001f));
}

void CapsuleCollider::SetRadius(float metres) {
    radius_ = std::max(metres, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float metres) {
    height_ = std::max(metres, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(ShapeBuild& build, glm::vec3 scale) const {
    glm::vec3 s = glm::abs(scale);
    // The enum value doubles as the vector index, and the modulo finds the other two axes: from Y
    // (1) they are 2 and 0. The larger of those scales the radius, as the cross-section must stay
    // round.
    int axis = static_cast<int>(direction_);
    float along = s[axis];
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float radius = std::max(radius_ * across, 0.001f);
    // The height includes both round ends, while Bullet wants the straight part alone. Height 2
    // with radius 0.5 leaves 1; height 0.6 would leave -0.4 and becomes 0, a plain ball 1 m
    // across.
    float cylinder = std::max(height_ * along - 2 * radius, 0.0f);
    switch (direction_) {
    case Axis::X:
        build.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        break;
    case Axis::Y:
        build.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        break;
    case Axis::Z:
        build.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        break;
    }
}

bool MeshCollider::SetMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices) {
    // Both checks come before anything is stored, so a refused mesh leaves the former one in
    // place. An empty index list passes and takes the shape away.
    if (indices.size() % 3 != 0) {
        Log::Error("physics: mesh on '{}' has {} indices, not a whole number of triangles", gameObject().name,
                   indices.size());
        return false;
    }
    // Bullet follows indices into the vertex array unchecked, so one out of range would read past
    // its end.
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            Log::Error("physics: mesh on '{}' has index {} beyond its {} vertices", gameObject().name, index,
                       vertices.size());
            return false;
        }
    }
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    ShapeChanged();
    return true;
}

void MeshCollider::BuildShape(ShapeBuild& build, glm::vec3 scale) const {
    if (indices_.empty()) {
        // Leaves build.shape null, so whoever asked for the build must expect no shape.
        return;
    }
    // The scale is baked into the vertices: Bullet's scaled meshes cost more per query.
    build.vertices.reserve(vertices_.size() * 3);
    // Each vertex is scaled as a copy, so vertices_ stays unscaled and a rebuild at another scale
    // starts from the original. Unlike the primitives, a mesh keeps the sign of the scale and is
    // mirrored by a negative one.
    for (glm::vec3 v : vertices_) {
        v *= scale;
        build.vertices.insert(build.vertices.end(), {v.x, v.y, v.z});
    }
    build.indices.assign(indices_.begin(), indices_.end());
    // Bullet keeps these pointers instead of copying, so both arrays must be complete by now and
    // must not grow while the shape lives. Moving the ShapeBuild is fine, as moved vectors keep
    // their storage. The strides are bytes per triangle and per vertex, and six indices make two
    // triangles.
    build.mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(build.indices.size() / 3), build.indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(vertices_.size()), build.vertices.data(), 3 * static_cast<int>(sizeof(float)));
    build.shape = std::make_unique<btBvhTriangleMeshShape>(build.mesh.get(), true);
}

} // namespace engine
