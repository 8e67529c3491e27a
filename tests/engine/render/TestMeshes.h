#pragma once

#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

#include <memory>

/// Small meshes for the tests, wound clockwise seen from outside as the renderer expects.
namespace testmesh {

inline void AddQuad(engine::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
                    glm::vec4 color) {
    auto base = std::uint32_t(mesh.positions.size());
    for (glm::vec3 p : {a, b, c, d}) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(outward);
        mesh.colors.push_back(color);
    }
    mesh.uvs.insert(mesh.uvs.end(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    bool clockwise = glm::dot(glm::cross(b - a, c - a), outward) > 0;
    if (clockwise) {
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

/// An axis-aligned box from `min` to `max`.
inline void AddBox(engine::Mesh& mesh, glm::vec3 min, glm::vec3 max, glm::vec4 color) {
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            glm::vec3 n(0);
            n[axis] = side ? 1.0f : -1.0f;
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto corner = [&](int i, int j) {
                glm::vec3 p;
                p[axis] = side ? max[axis] : min[axis];
                p[u] = i ? max[u] : min[u];
                p[v] = j ? max[v] : min[v];
                return p;
            };
            // Shade the faces a little differently, as baked occlusion would.
            float shade = axis == 1 ? (side ? 1.0f : 0.6f) : 0.85f;
            AddQuad(mesh, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1), n,
                    glm::vec4(glm::vec3(color) * shade, color.a));
        }
    }
}

inline std::shared_ptr<engine::Mesh> Box(glm::vec3 size, glm::vec4 color) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "box";
    AddBox(*mesh, -size * 0.5f, size * 0.5f, color);
    mesh->MarkChanged();
    return mesh;
}

inline std::shared_ptr<engine::Mesh> Ground(float size, glm::vec4 color) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ground";
    float h = size * 0.5f;
    AddQuad(*mesh, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0}, color);
    mesh->MarkChanged();
    return mesh;
}

/// A ball of radius 1 in `rings` by `segments` quads, its upper half `top` and lower half `bottom`: the
/// halves meet on a colour seam of doubled vertices, as colour regions of a modelled body do.
inline std::shared_ptr<engine::Mesh> TwoToneBall(int rings, int segments, glm::vec4 top, glm::vec4 bottom) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ball";
    auto add = [&](int ring, int segment, glm::vec4 color) {
        float polar = glm::pi<float>() * float(ring) / float(rings);
        float around = glm::two_pi<float>() * float(segment % segments) / float(segments);
        glm::vec3 p(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
        mesh->positions.push_back(p);
        mesh->normals.push_back(p);
        mesh->colors.push_back(color);
    };
    // Each half keeps its own vertices on the equator ring.
    for (int half = 0; half < 2; ++half) {
        auto base = std::uint32_t(mesh->positions.size());
        int firstRing = half == 0 ? 0 : rings / 2;
        int lastRing = half == 0 ? rings / 2 : rings;
        for (int ring = firstRing; ring <= lastRing; ++ring) {
            for (int segment = 0; segment < segments; ++segment) {
                add(ring, segment, half == 0 ? top : bottom);
            }
        }
        auto at = [&](int ring, int segment) {
            return base + std::uint32_t((ring - firstRing) * segments + segment % segments);
        };
        for (int ring = firstRing; ring < lastRing; ++ring) {
            for (int segment = 0; segment < segments; ++segment) {
                std::uint32_t a = at(ring, segment), b = at(ring, segment + 1);
                std::uint32_t c = at(ring + 1, segment + 1), d = at(ring + 1, segment);
                // Clockwise seen from outside; the pole rows lose their degenerate half.
                if (ring != 0) {
                    mesh->indices.insert(mesh->indices.end(), {a, b, c});
                }
                if (ring + 1 != rings) {
                    mesh->indices.insert(mesh->indices.end(), {a, c, d});
                }
            }
        }
    }
    mesh->MarkChanged();
    return mesh;
}

/// A bar standing from y = 0 to `height`, in `segments` boxes; the lower half follows joint 0, the upper
/// half joint 1, blended across the middle segment.
inline std::shared_ptr<engine::Mesh> SkinnedBar(float height, int segments, glm::vec4 color) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "bar";
    float step = height / float(segments);
    for (int s = 0; s < segments; ++s) {
        AddBox(*mesh, {-0.15f, s * step, -0.15f}, {0.15f, (s + 1) * step, 0.15f}, color);
    }
    for (glm::vec3 p : mesh->positions) {
        float upper = glm::clamp((p.y - height * 0.45f) / (height * 0.1f), 0.0f, 1.0f);
        mesh->joints.push_back({0, 1, 0, 0});
        mesh->weights.push_back({1 - upper, upper, 0, 0});
    }
    mesh->MarkChanged();
    return mesh;
}

} // namespace testmesh
