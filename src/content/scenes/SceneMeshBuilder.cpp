/*
 * Collects coloured triangles for static scenery in world space, then bakes light into their
 * vertex colours and hands them over as one mesh. The shape methods append to parallel position,
 * normal and colour arrays plus an index list, most of them by way of Quad, which settles normal
 * and winding. Boxes that cast shade go into a separate occluder list, filled by Box on request or
 * by AddOccluder; the other shapes leave none behind. Build comes last, because each vertex is
 * tested against the occluders known at that moment, both its own and those borrowed through
 * ShareOccluders.
 */
#include "content/scenes/SceneMeshBuilder.h"

#include "engine/render/Mesh.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Rotates about the vertical and leaves y alone. With yaw 90, c is 0 and s is 1, so (0, 0, 1)
// becomes (1, 0, 0).
glm::vec3 Turn(glm::vec3 v, float yaw) {
    float r = glm::radians(yaw);
    float c = std::cos(r), s = std::sin(r);
    // Left-handed: a positive yaw turns +Z towards +X.
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Slab test of a ray against a unit box of half extents `h` in its own space.
bool HitsBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 h, float maxDistance) {
    // The ray's span inside the box, narrowed axis by axis; it misses once the span is empty.
    // Starting at 0.02 ignores boxes that end right at the origin, while an origin deeper inside a
    // box still counts as a hit. With half extents of 1, an origin at z = -3 and direction +Z, the
    // z slab gives 2 to 4: a hit.
    float near = 0.02f, far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its planes: it is either between them for its
        // whole length or misses the box. Handling it here also avoids dividing by almost zero.
        if (std::abs(direction[axis]) < 1e-6f) {
            if (std::abs(origin[axis]) > h[axis]) {
                return false;
            }
            continue;
        }
        float a = (-h[axis] - origin[axis]) / direction[axis];
        float b = (h[axis] - origin[axis]) / direction[axis];
        near = std::max(near, std::min(a, b));
        far = std::min(far, std::max(a, b));
        if (near > far) {
            return false;
        }
    }
    return true;
}

} // namespace

// The corners must run round the perimeter, since the face is split along a-c. `outward` may have
// any length except zero, which cannot be normalised; it sets both the shading normal and the
// winding, so callers may list the corners in either direction.
void SceneMeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
                            glm::vec4 color) {
    // Taken before the corners are pushed, so the indices point at this quad's own four vertices.
    // Sharing none with neighbouring faces keeps the shading flat.
    auto base = static_cast<std::uint32_t>(positions_.size());
    glm::vec3 n = glm::normalize(outward);
    for (glm::vec3 p : {a, b, c, d}) {
        positions_.push_back(p);
        normals_.push_back(n);
        colors_.push_back(color);
    }
    // The cross product tells which way a, b, c wind. If it disagrees with the normal, the last
    // two indices of both triangles swap, which turns the face over without touching the vertices.
    if (glm::dot(glm::cross(b - a, c - a), n) > 0) {
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
        indices_.insert(indices_.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

void SceneMeshBuilder::Box(glm::vec3 center, glm::vec3 size, glm::vec4 color, float yaw, bool occludes) {
    Box(center, size, color, color, yaw, occludes);
}

void SceneMeshBuilder::Box(glm::vec3 center, glm::vec3 size, glm::vec4 top, glm::vec4 sides, float yaw,
                           bool occludes) {
    glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            // World height 0 is taken as the ground: a box centred at y = 0.5 and 1 high has its
            // bottom at 0 and gets five faces, while one raised above a centimetre gets six.
            if (axis == 1 && side == 0 && center.y - h.y <= 0.01f) {
                continue; // a floor nobody sees
            }
            glm::vec3 n(0);
            n[axis] = side ? 1.0f : -1.0f;
            // The two axes that span this face, taken cyclically: for axis 1 (y), u is 2 (z) and v
            // is 0 (x).
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto corner = [&](int i, int j) {
                glm::vec3 p;
                p[axis] = side ? h[axis] : -h[axis];
                p[u] = i ? h[u] : -h[u];
                p[v] = j ? h[v] : -h[v];
                return center + Turn(p, yaw);
            };
            // The underside, when there is one, takes the `sides` colour too.
            glm::vec4 color = axis == 1 && side == 1 ? top : sides;
            Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1), Turn(n, yaw), color);
        }
    }
    if (occludes) {
        AddOccluder(center, size, yaw);
    }
}

// Stores the inverse transform, so that the light tests can bring a point or ray into the box's
// own space, where it is axis-aligned and centred on the origin. It adds no geometry, so it can
// stand in for a shape that casts no shade itself.
void SceneMeshBuilder::AddOccluder(glm::vec3 center, glm::vec3 size, float yaw) {
    glm::mat4 local = glm::translate(glm::mat4(1), center) *
                      glm::rotate(glm::mat4(1), glm::radians(yaw), glm::vec3(0, 1, 0));
    // glm rotates right-handed about +Y; our yaw turns +Z to +X, the same sense seen from above.
    occluders_.push_back({glm::inverse(local), size * 0.5f, center, yaw});
}

void SceneMeshBuilder::Cylinder(glm::vec3 base, float radius, float height, int sides, glm::vec4 color,
                                bool cap) {
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        glm::vec3 p0 = base + radius * glm::vec3(std::cos(a0), 0, std::sin(a0));
        glm::vec3 p1 = base + radius * glm::vec3(std::cos(a1), 0, std::sin(a1));
        glm::vec3 up(0, height, 0);
        // From the axis to the middle of the face, which is the direction the flat side looks. Its
        // length doesn't matter, as Quad normalises it; a radius of 0 would leave no direction.
        glm::vec3 mid = (p0 + p1) * 0.5f - base;
        Quad(p0, p0 + up, p1 + up, p1, glm::vec3(mid.x, 0, mid.z), color);
        if (cap) {
            auto top = base + up;
            // The cap is a fan of separate triangles with their own vertices, because the rim
            // needs an upward normal here and a sideways one on the wall.
            auto start = static_cast<std::uint32_t>(positions_.size());
            for (glm::vec3 p : {top, p0 + up, p1 + up}) {
                positions_.push_back(p);
                normals_.push_back({0, 1, 0});
                colors_.push_back(color);
            }
            // Angles grow from +X towards +Z, so with three or more sides this product points down
            // and the swapped order is used. For p0 on +X and p1 on +Z its y is -radius².
            bool clockwise = glm::dot(glm::cross(p0 - base, p1 - base), glm::vec3(0, 1, 0)) > 0;
            indices_.insert(indices_.end(),
                            clockwise ? std::initializer_list<std::uint32_t>{start, start + 1, start + 2}
                                      : std::initializer_list<std::uint32_t>{start, start + 2, start + 1});
        }
    }
}

void SceneMeshBuilder::Frustum(glm::vec3 base, float bottom, float top, float height, int sides,
                               glm::vec4 color) {
    glm::vec3 up(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        glm::vec3 mid = glm::normalize(d0 + d1);
        // Leans the normal up by the taper, roughly square to the slope: radii 2 and 1 over a
        // height of 3 give 3 outwards and 1 up, against a slope of 1 inwards and 3 up.
        glm::vec3 outward = mid * height + glm::vec3(0, bottom - top, 0);
        // A top this small is treated as a point and built from triangles below. As a quad, its
        // two upper corners would coincide and Quad's winding test would have a zero cross product
        // to go by.
        if (top > 0.001f) {
            Quad(base + d0 * bottom, base + up + d0 * top, base + up + d1 * top, base + d1 * bottom, outward,
                 color);
            continue;
        }
        auto start = static_cast<std::uint32_t>(positions_.size());
        glm::vec3 a = base + d0 * bottom, b = base + up, c = base + d1 * bottom;
        for (glm::vec3 q : {a, b, c}) {
            positions_.push_back(q);
            normals_.push_back(glm::normalize(outward));
            colors_.push_back(color);
        }
        bool clockwise = glm::dot(glm::cross(b - a, c - a), outward) > 0;
        indices_.insert(indices_.end(),
                        clockwise ? std::initializer_list<std::uint32_t>{start, start + 1, start + 2}
                                  : std::initializer_list<std::uint32_t>{start, start + 2, start + 1});
    }
    // Borrows Cylinder's cap for the lid. The sliver is 1 mm high and starts 1 mm lower, so its
    // top lands exactly at `height`.
    if (top > 0.001f) {
        Cylinder(base + up - glm::vec3(0, 0.001f, 0), top, 0.001f, sides, color, true);
    }
}

void SceneMeshBuilder::Bag(glm::vec3 center, glm::vec3 size, glm::vec4 color, float yaw) {
    // Section: a flattened hexagon in the local y-z plane; the ends pinch to 60 % of it.
    glm::vec3 h = size * 0.5f;
    // x is the share of the half depth (local z), y that of the half height. The widest points are
    // at 0.8, so a bag with size.z 0.5 is really 0.4 deep.
    const glm::vec2 ring[6] = {{0, 1}, {0.8f, 0.6f}, {0.8f, -0.7f}, {0, -1}, {-0.8f, -0.7f}, {-0.8f, 0.6f}};
    auto point = [&](float x, glm::vec2 r, float pinch) {
        return center + Turn(glm::vec3(x, r.y * h.y * pinch, r.x * h.z * pinch), yaw);
    };
    const float stations[4] = {-h.x, -h.x * 0.75f, h.x * 0.75f, h.x};
    const float pinches[4] = {0.6f, 1.0f, 1.0f, 0.6f};
    for (int s = 0; s < 3; ++s) {
        for (int i = 0; i < 6; ++i) {
            glm::vec2 r0 = ring[i], r1 = ring[(i + 1) % 6];
            glm::vec3 a = point(stations[s], r0, pinches[s]), b = point(stations[s + 1], r0, pinches[s + 1]);
            glm::vec3 c = point(stations[s + 1], r1, pinches[s + 1]), d = point(stations[s], r1, pinches[s]);
            glm::vec2 n2 = r0 + r1;
            // Tilts the end bands' normals towards their ends: the x part is (-1 - 0.75) * 0.3 =
            // -0.525 for the first band, 0 for the middle one and 0.525 for the last.
            glm::vec3 outward =
                Turn(glm::vec3((stations[s] + stations[s + 1]) * 0.3f / h.x, n2.y, n2.x), yaw);
            Quad(a, b, c, d, outward, color);
        }
    }
    // Each hexagonal end is closed by two quads that meet along the line from ring[0] at the top
    // to ring[3] at the bottom.
    for (int end = 0; end < 2; ++end) {
        float x = end ? h.x : -h.x;
        Quad(point(x, ring[0], 0.6f), point(x, ring[1], 0.6f), point(x, ring[2], 0.6f),
             point(x, ring[3], 0.6f), Turn({end ? 1.0f : -1.0f, 0, 0}, yaw), color);
        Quad(point(x, ring[3], 0.6f), point(x, ring[4], 0.6f), point(x, ring[5], 0.6f),
             point(x, ring[0], 0.6f), Turn({end ? 1.0f : -1.0f, 0, 0}, yaw), color);
    }
}

// `center` lies at eaves level, with the ridge `rise` above it; size.y plays no part. The slope
// normals are exact: with a half depth of 4 and a rise of 3, the slope (3 up, 4 in) is square to
// (4 up, 3 out).
void SceneMeshBuilder::Gable(glm::vec3 center, glm::vec3 size, float rise, glm::vec4 color, float yaw) {
    glm::vec3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return center + Turn({x, y, z}, yaw); };
    Quad(at(-h.x, 0, -h.z), at(-h.x, rise, 0), at(h.x, rise, 0), at(h.x, 0, -h.z), Turn({0, h.z, -rise}, yaw),
         color);
    Quad(at(-h.x, 0, h.z), at(-h.x, rise, 0), at(h.x, rise, 0), at(h.x, 0, h.z), Turn({0, h.z, rise}, yaw),
         color);
    // The sign of x doubles as the outward direction of the triangular end, which is painted 15 %
    // darker than the slopes.
    for (float x : {-h.x, h.x}) {
        auto start = static_cast<std::uint32_t>(positions_.size());
        glm::vec3 n = Turn({x, 0, 0}, yaw);
        glm::vec3 a = at(x, 0, -h.z), b = at(x, rise, 0), c = at(x, 0, h.z);
        for (glm::vec3 p : {a, b, c}) {
            positions_.push_back(p);
            normals_.push_back(glm::normalize(n));
            colors_.push_back(color * glm::vec4(0.85f, 0.85f, 0.85f, 1));
        }
        bool clockwise = glm::dot(glm::cross(b - a, c - a), n) > 0;
        indices_.insert(indices_.end(),
                        clockwise ? std::initializer_list<std::uint32_t>{start, start + 1, start + 2}
                                  : std::initializer_list<std::uint32_t>{start, start + 2, start + 1});
    }
}

// Lies flat at min.y; max.y is ignored. Both cell counts must be above zero, and min must be below
// max in x and z, because the winding is fixed here rather than checked as in Quad.
void SceneMeshBuilder::Grid(glm::vec3 min, glm::vec3 max, int cellsX, int cellsZ, glm::vec4 color) {
    float dx = (max.x - min.x) / static_cast<float>(cellsX);
    float dz = (max.z - min.z) / static_cast<float>(cellsZ);
    auto start = static_cast<std::uint32_t>(positions_.size());
    for (int j = 0; j <= cellsZ; ++j) {
        for (int i = 0; i <= cellsX; ++i) {
            positions_.push_back(
                {min.x + dx * static_cast<float>(i), min.y, min.z + dz * static_cast<float>(j)});
            normals_.push_back({0, 1, 0});
            colors_.push_back(color);
        }
    }
    // Vertices per row, one more than the cells, since neighbouring cells share them. With 10
    // cells across, the cell at i = 3, j = 2 starts at start + 25 and uses 25, 36, 37 and 26.
    auto row = static_cast<std::uint32_t>(cellsX + 1);
    for (int j = 0; j < cellsZ; ++j) {
        for (int i = 0; i < cellsX; ++i) {
            std::uint32_t a = start + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            // (a, a+row, a+row+1) turns +X towards +Z: clockwise seen from above in a left-handed world.
            indices_.insert(indices_.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
    }
}

// Keeps a pointer to the other builder's list, not a copy: boxes added there later still count,
// but that builder must stay alive and in place until this one is built. A second call replaces
// the first.
void SceneMeshBuilder::ShareOccluders(const SceneMeshBuilder& other) {
    shared_ = &other.occluders_;
}

float SceneMeshBuilder::ShadeAt(glm::vec3 position, glm::vec3 normal, const Bake& bake) const {
    if (glm::dot(normal, bake.towardLight) <= 0) {
        return 1; // facing away: the renderer's own lighting already darkens it
    }
    // Lifted 3 cm off the surface, so a face doesn't start its ray within the box it belongs to.
    glm::vec3 origin = position + normal * 0.03f;
    for (const auto* list : {&occluders_, shared_}) {
        if (list == nullptr) {
            continue;
        }
        for (const Occluder& box : *list) {
            // w = 1 moves and rotates the point, w = 0 only rotates the direction. The transform
            // has no scale, so the limit of 80 below stays in world units.
            glm::vec3 o = glm::vec3(box.worldToLocal * glm::vec4(origin, 1));
            glm::vec3 d = glm::vec3(box.worldToLocal * glm::vec4(bake.towardLight, 0));
            if (HitsBox(o, d, box.halfExtents, 80)) {
                return 0;
            }
        }
    }
    return 1;
}

float SceneMeshBuilder::OcclusionAt(glm::vec3 position, glm::vec3 normal) const {
    // Corners and feet of things gather dark: less sky reaches them.
    float ao = 1;
    // Walls and undersides darken by world height: 0.62 at the ground, 0.81 at 0.7 and full colour
    // from 1.4 up.
    if (normal.y < 0.5f) {
        ao *= 0.62f + 0.38f * std::clamp(position.y / 1.4f, 0.0f, 1.0f);
    }
    if (normal.y > 0.5f) {
        for (const auto* list : {&occluders_, shared_}) {
            if (list == nullptr) {
                continue;
            }
            for (const Occluder& box : *list) {
                glm::vec3 p = glm::vec3(box.worldToLocal * glm::vec4(position, 1));
                // How far the point lies beyond the box on each axis, 0 within its extent. As abs
                // folds both sides together, a box hanging more than 5 cm above the point is
                // skipped as well.
                glm::vec3 outside = glm::max(glm::abs(p) - box.halfExtents, glm::vec3(0));
                if (outside.y > 0.05f) {
                    continue; // above the box: a roof or a top
                }
                float distance = glm::length(glm::vec2(outside.x, outside.z));
                // Taller boxes darken a wider margin. One 1 m high reaches 0.75 m: the factor is
                // 0.45 at its foot and 0.725 halfway out. Taking the minimum keeps neighbouring
                // boxes from adding up, and a box of no height reaches nothing, so the division is
                // never by zero.
                float reach = std::min(1.6f, box.halfExtents.y * 1.5f);
                if (distance < reach) {
                    ao = std::min(ao, 0.45f + 0.55f * distance / reach);
                }
            }
        }
    }
    return ao;
}

std::shared_ptr<engine::Mesh> SceneMeshBuilder::Build(const Bake& bake) {
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        glm::vec3 rgb(colors_[i]);
        rgb *= OcclusionAt(positions_[i], normals_[i]);
        float lit = ShadeAt(positions_[i], normals_[i], bake);
        // A lit vertex is multiplied by 1, a shaded one by the tint scaled down: with the
        // defaults, about (0.33, 0.37, 0.48).
        rgb *= glm::mix(glm::vec3(1), bake.shadeTint * (1 - bake.shadeStrength), 1 - lit);
        // Pools are added after occlusion and shade and use the unbaked paint, as colors_[i] isn't
        // overwritten until the end of the pass. They ignore occluders and facing. The falloff is
        // squared, so half the radius gives a quarter of the strength.
        for (const Bake::Pool& pool : bake.pools) {
            float d = glm::length(positions_[i] - pool.position);
            if (d < pool.radius) {
                float f = 1 - d / pool.radius;
                // Dark surfaces still show a pool: part of the light is added regardless of the paint.
                rgb += (glm::vec3(colors_[i]) * 0.8f + glm::vec3(0.1f)) * pool.color * (f * f);
            }
        }
        colors_[i] = glm::vec4(glm::min(rgb, glm::vec3(1.0f)), colors_[i].a);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = std::move(positions_);
    mesh->normals = std::move(normals_);
    mesh->colors = std::move(colors_);
    mesh->indices = std::move(indices_);
    mesh->MarkChanged();
    // A moved-from vector has no guaranteed content, so clear it to let the next shape's indices
    // start at 0. The occluders are kept, which lets a builder that shares them be baked after
    // this one.
    positions_.clear();
    normals_.clear();
    colors_.clear();
    indices_.clear();
    return mesh;
}

} // namespace content
