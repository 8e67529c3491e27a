#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace content {

/// A solid box that casts baked shade onto the scenery: a world transform and half extents.
struct Occluder {
    glm::mat4 worldToLocal{1};
    glm::vec3 halfExtents{0.5f};
    glm::vec3 center{0};
    float yaw = 0; ///< degrees about the vertical
};

/// Builds flat-shaded scenery in world space, one colour a face, wound clockwise seen from outside.
/// Static light is baked into the vertex colours once everything is placed: occlusion near the ground
/// and under props, and the shade of the occluders towards the main light (warm lit, cool shaded).
class SceneMeshBuilder {
public:
    struct Bake {
        glm::vec3 towardLight{0, 1, 0}; ///< unit vector to the sun or moon
        glm::vec3 shadeTint{0.55f, 0.62f, 0.80f};
        float shadeStrength = 0.4f; ///< 0 leaves shaded vertices lit, 1 makes them black
        struct Pool {
            glm::vec3 position;
            glm::vec3 color;
            float radius;
        };
        std::vector<Pool> pools; ///< lamp light baked onto what is near it
    };

    /// A box, rotated `yaw` degrees about its centre's vertical; it also shades what is around it.
    void Box(glm::vec3 center, glm::vec3 size, glm::vec4 color, float yaw = 0, bool occludes = true);
    /// The same with per-face colours: top, sides, bottom.
    void Box(glm::vec3 center, glm::vec3 size, glm::vec4 top, glm::vec4 sides, float yaw, bool occludes);
    /// A quad with its four corners in order; the face is turned to `outward`.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward, glm::vec4 color);
    /// An upright prism of `sides` faces standing on `base`; with `cap` a flat top.
    void Cylinder(glm::vec3 base, float radius, float height, int sides, glm::vec4 color, bool cap = true);
    /// A tapered upright prism: `bottom` and `top` radii, open at the bottom.
    void Frustum(glm::vec3 base, float bottom, float top, float height, int sides, glm::vec4 color);
    /// A filled bag or cushion lying along the local x: a flattened hexagon in section with pinched ends.
    void Bag(glm::vec3 center, glm::vec3 size, glm::vec4 color, float yaw);
    /// A ridge roof over a box footprint, its ridge along the local x.
    void Gable(glm::vec3 center, glm::vec3 size, float rise, glm::vec4 color, float yaw = 0);
    /// A flat ground grid of `cellsX` × `cellsZ` cells, so baked shade can vary across it.
    void Grid(glm::vec3 min, glm::vec3 max, int cellsX, int cellsZ, glm::vec4 color);
    void AddOccluder(glm::vec3 center, glm::vec3 size, float yaw);

    /// Bakes light into the colours and hands out the mesh; the builder is empty afterwards.
    std::shared_ptr<engine::Mesh> Build(const Bake& bake);
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    const std::vector<Occluder>& Occluders() const { return occluders_; }
    /// Another builder's occluders shade this one's geometry too.
    void ShareOccluders(const SceneMeshBuilder& other);

private:
    float ShadeAt(glm::vec3 position, glm::vec3 normal, const Bake& bake) const;
    float OcclusionAt(glm::vec3 position, glm::vec3 normal) const;

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;
    std::vector<Occluder> occluders_;
    const std::vector<Occluder>* shared_ = nullptr;
};

} // namespace content
