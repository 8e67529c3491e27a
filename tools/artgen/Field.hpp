#pragma once
#include <glm/vec3.hpp>
#include <vector>

namespace artgen {

enum class Shape { Capsule, Ellipsoid, Box };

/// One primitive of a body: a tapered capsule, an ellipsoid or a rounded box, owned by one bone and
/// painted as one zone. Carved blobs cut into the surface (eye sockets, a mouth).
struct Blob {
    Shape shape = Shape::Capsule;
    glm::vec3 a{0.0f}, b{0.0f};   ///< Capsule ends; centre of an ellipsoid or box is `a`.
    float ra = 0.05f, rb = 0.05f; ///< Capsule radii at a and b, metres.
    glm::vec3 radii{0.1f};        ///< Ellipsoid radii or box half extents, metres.
    float blend = 0.03f;          ///< Smooth-union radius, metres: larger melts shapes together.
    int bone = 0;
    int zone = 0;
    bool carve = false;
};

/// A blended signed distance field, negative inside.
class Field {
public:
    std::vector<Blob> blobs;

    Blob& Add(const Blob& blob) { return blobs.emplace_back(blob); }
    float Distance(glm::vec3 p) const;
    float BlobDistance(const Blob& blob, glm::vec3 p) const;
    glm::vec3 Gradient(glm::vec3 p) const;
    void Bounds(glm::vec3& lo, glm::vec3& hi) const;
    /// Index of the non-carved blob whose own surface lies nearest to p.
    int Nearest(glm::vec3 p) const;
};

} // namespace artgen
