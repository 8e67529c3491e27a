/*
 * Builds a box face by face in its own axes, then scales, turns and moves it into place. Faces
 * share no vertices, so a box adds 24 vertices and 36 indices and each face keeps its own flat
 * normal and shade.
 */
#include "Boxes.hpp"

namespace artgen {

void AddBox(Mesh& mesh, glm::vec3 centre, glm::vec3 half, glm::quat rotation, glm::vec3 color, int bone) {
    for (int axis = 0; axis < 3; ++axis)
        for (int sign : {1, -1}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = float(sign);
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            // For a positive face u × v equals n; the swap makes that hold for the negative one
            // too, so both wind counter-clockwise seen from outside.
            if (sign < 0)
                std::swap(u, v);
            uint32_t base = uint32_t(mesh.vertices.size());
            // Faces towards −Y sit in the underside's shadow; a cheap stand-in for occlusion on props.
            float shade = n.y < -0.5f ? 0.55f : (n.y > 0.5f ? 1.0f : 0.8f);
            for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                glm::vec3 local = (n + u * c.x + v * c.y) * half;
                Vertex vert{.position = centre + rotation * local,
                            .normal = rotation * n,
                            .color = glm::vec4(color * shade, 1.0f),
                            .joints = glm::u16vec4(uint16_t(bone), 0, 0, 0)};
                mesh.vertices.push_back(vert);
            }
            mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
}

} // namespace artgen
