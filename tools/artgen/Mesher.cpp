/*
 * Turns a signed distance field, negative inside the solid, into a triangle mesh with skin
 * weights. Polygonise runs the stages in a fixed order: sample a grid, place a vertex in each
 * crossed cell, join cells with quads, pull vertices onto the surface, split regions if asked,
 * simplify, then take normals. One Mesh passes through the stages, and cellVertex links grid cells
 * to its vertices. BindToBlobs works from vertex positions, so it belongs after Polygonise.
 */
#include "Mesher.hpp"
#include "Field.hpp"
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <meshoptimizer.h>

namespace artgen {
namespace {

// Samples at grid points, x running fastest, then y, then z. A cell goes by its lowest corner, so
// Index serves both points and cells.
struct Grid {
    glm::vec3 origin;
    float cell;
    int nx, ny, nz;
    std::vector<float> value;
    int Index(int x, int y, int z) const { return (z * ny + y) * nx + x; }
    glm::vec3 Point(int x, int y, int z) const { return origin + glm::vec3(x, y, z) * cell; }
};

Grid Sample(const Field& field, float cell) {
    glm::vec3 lo, hi;
    field.Bounds(lo, hi);
    Grid g;
    g.cell = cell;
    g.origin = lo - glm::vec3(2.0f * cell);
    // Two cells of margin below and more than one above keep the surface off the outer layers,
    // which Quads does not visit. An extent of 1.0 with cell 0.25 gives 4 + 5 = 9 points, from 0.5
    // below lo to 0.5 above hi.
    glm::ivec3 n = glm::ivec3((hi - lo) / cell) + 5;
    g.nx = n.x;
    g.ny = n.y;
    g.nz = n.z;
    g.value.resize(size_t(n.x) * n.y * n.z);
    // Most of the grid is far from the surface, where only the sign matters: a block whose centre is
    // further from the surface than the block's own half-diagonal (plus a cell) holds no crossing, so it
    // takes its centre's value and only blocks near the surface are sampled point by point.
    const int block = 4;
    // For a block of 4 this is about 4.46 cells, while the furthest sample lies only 2.6 cells
    // from the centre. The skip relies on Distance not greatly overstating how far the surface is.
    const float reach = (0.5f * float(block) * std::sqrt(3.0f) + 1.0f) * cell;
    for (int bz = 0; bz < n.z; bz += block)
        for (int by = 0; by < n.y; by += block)
            for (int bx = 0; bx < n.x; bx += block) {
                glm::vec3 centre = g.Point(bx, by, bz) + glm::vec3(0.5f * float(block - 1) * cell);
                float d = field.Distance(centre);
                bool far = std::fabs(d) > reach;
                for (int z = bz; z < std::min(bz + block, n.z); ++z)
                    for (int y = by; y < std::min(by + block, n.y); ++y)
                        for (int x = bx; x < std::min(bx + block, n.x); ++x)
                            g.value[g.Index(x, y, z)] = far ? d : field.Distance(g.Point(x, y, z));
            }
    return g;
}

// One vertex per cell that the surface crosses, at the mean of its edge crossings.
void CellVertices(const Grid& g, std::vector<int>& cellVertex, Mesh& mesh) {
    // Corner numbers are bit masks: bit 0 steps in x, bit 1 in y, bit 2 in z, so corner 5 is (1,
    // 0, 1). Each edge joins two corners that differ in one bit.
    static const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                     {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    cellVertex.assign(g.value.size(), -1);
    for (int z = 0; z + 1 < g.nz; ++z)
        for (int y = 0; y + 1 < g.ny; ++y)
            for (int x = 0; x + 1 < g.nx; ++x) {
                std::array<float, 8> v;
                std::array<glm::vec3, 8> p;
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    int cx = x + (c & 1), cy = y + ((c >> 1) & 1), cz = z + ((c >> 2) & 1);
                    v[c] = g.value[g.Index(cx, cy, cz)];
                    p[c] = g.Point(cx, cy, cz);
                    inside += v[c] < 0.0f;
                }
                if (inside == 0 || inside == 8)
                    continue;
                glm::vec3 sum(0.0f);
                int count = 0;
                for (const auto& e : edges) {
                    float a = v[e[0]], b = v[e[1]];
                    // Zero counts as outside, here and in Quads. The two must agree, or a quad
                    // could ask for a cell that has no vertex.
                    if ((a < 0.0f) == (b < 0.0f))
                        continue;
                    // Linear interpolation to the zero: a = -1 and b = 3 give -1 / -4 = 0.25 of
                    // the way. The signs differ, so a - b is not zero.
                    sum += p[e[0]] + (p[e[1]] - p[e[0]]) * (a / (a - b));
                    ++count;
                }
                cellVertex[g.Index(x, y, z)] = int(mesh.vertices.size());
                mesh.vertices.push_back(Vertex{.position = sum / float(count)});
            }
}

// A quad joins the four cells around each grid edge whose ends differ in sign.
void Quads(const Grid& g, const std::vector<int>& cellVertex, Mesh& mesh) {
    const glm::ivec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        glm::ivec3 u = axes[(axis + 1) % 3], w = axes[(axis + 2) % 3];
        // Starting at 1 keeps the neighbour cells at a - u - w inside the grid.
        for (int z = 1; z + 1 < g.nz; ++z)
            for (int y = 1; y + 1 < g.ny; ++y)
                for (int x = 1; x + 1 < g.nx; ++x) {
                    glm::ivec3 a(x, y, z), b = a + axes[axis];
                    if (b.x >= g.nx || b.y >= g.ny || b.z >= g.nz)
                        continue;
                    float fa = g.value[g.Index(a.x, a.y, a.z)], fb = g.value[g.Index(b.x, b.y, b.z)];
                    if ((fa < 0.0f) == (fb < 0.0f))
                        continue;
                    // All four cells contain the edge a-b, so CellVertices gave each a vertex.
                    // This order runs counter-clockwise seen from the positive end of the axis,
                    // which faces outwards when a is inside; swapping two opposite corners
                    // reverses it.
                    glm::ivec3 c[4] = {a - u - w, a - w, a, a - u};
                    int q[4];
                    for (int i = 0; i < 4; ++i)
                        q[i] = cellVertex[g.Index(c[i].x, c[i].y, c[i].z)];
                    if (fa > 0.0f)
                        std::swap(q[1], q[3]);
                    mesh.indices.insert(mesh.indices.end(), {uint32_t(q[0]), uint32_t(q[1]), uint32_t(q[2]),
                                                             uint32_t(q[0]), uint32_t(q[2]), uint32_t(q[3])});
                }
    }
}

// Steps each vertex against the gradient by its distance, treating the gradient as a unit vector
// pointing out of the solid. Three rounds are made because one step lands exactly only where the
// field is a true distance.
void SnapAndOrient(const Field& field, Mesh& mesh) {
    for (Vertex& v : mesh.vertices)
        for (int i = 0; i < 3; ++i)
            v.position -= field.Gradient(v.position) * field.Distance(v.position);
    // Moving vertices can turn a triangle over, so winding is checked after the snap, against the
    // gradient at the triangle's centre.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 a = mesh.vertices[mesh.indices[t]].position,
                  b = mesh.vertices[mesh.indices[t + 1]].position,
                  c = mesh.vertices[mesh.indices[t + 2]].position;
        if (glm::dot(glm::cross(b - a, c - a), field.Gradient((a + b + c) / 3.0f)) < 0.0f)
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }
}

// Simplifies the triangles of each group on its own, to its share of the budget, then packs the
// vertices that are still used.
void Simplify(Mesh& mesh, size_t triangles, unsigned options, float focusShare) {
    std::vector<uint32_t> groups[2];
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        // One vertex speaks for the triangle, since SplitRegions leaves all three in the same
        // region.
        bool focus = focusShare > 0.0f && (mesh.vertices[mesh.indices[t]].region & kFocusRegion);
        groups[focus].insert(groups[focus].end(), mesh.indices.begin() + long(t),
                             mesh.indices.begin() + long(t + 3));
    }
    std::vector<uint32_t> out;
    for (int focus = 0; focus < 2; ++focus) {
        if (groups[focus].empty())
            continue;
        // With 4000 triangles and a share of 0.25, focus regions get 1000 and the rest 3000. The
        // simplifier also stops at its error limit, tighter for focus, so the result can stay
        // above budget.
        size_t budget = size_t(float(triangles) * (focus ? focusShare : 1.0f - focusShare));
        std::vector<uint32_t> part(groups[focus].size());
        part.resize(meshopt_simplify(part.data(), groups[focus].data(), groups[focus].size(),
                                     &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex),
                                     budget * 3, focus ? 0.005f : 0.016f, options, nullptr));
        out.insert(out.end(), part.begin(), part.end());
    }
    // Triangle order is settled first, because the fetch pass lays vertices out by first use and
    // rewrites the indices to match.
    meshopt_optimizeVertexCache(out.data(), out.data(), out.size(), mesh.vertices.size());
    std::vector<Vertex> vertices(mesh.vertices.size());
    size_t used = meshopt_optimizeVertexFetch(vertices.data(), out.data(), out.size(), mesh.vertices.data(),
                                              mesh.vertices.size(), sizeof(Vertex));
    vertices.resize(used);
    mesh.vertices = std::move(vertices);
    mesh.indices = std::move(out);
}

// Gives every triangle the region of its centre and duplicates the vertices it shares with another
// region, so each region's rim becomes an open border the simplifier can hold still.
void SplitRegions(Mesh& mesh, const std::function<int(glm::vec3)>& region) {
    std::map<std::pair<uint32_t, int>, uint32_t> copies;
    std::vector<Vertex> vertices;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 centre(0.0f);
        for (int k = 0; k < 3; ++k)
            centre += mesh.vertices[mesh.indices[t + size_t(k)]].position / 3.0f;
        int r = region(centre);
        for (int k = 0; k < 3; ++k) {
            uint32_t& index = mesh.indices[t + size_t(k)];
            // The key is the old index plus region: a vertex used by regions 0 and 2 gets two
            // copies. The stored value is the slot the push_back below fills, so nothing may be
            // appended in between.
            auto [it, fresh] = copies.try_emplace({index, r}, uint32_t(vertices.size()));
            if (fresh) {
                vertices.push_back(mesh.vertices[index]);
                vertices.back().region = r;
            }
            index = it->second;
        }
    }
    mesh.vertices = std::move(vertices);
}

} // namespace

Mesh Polygonise(const Field& field, float cell, size_t triangles, const std::function<int(glm::vec3)>& region,
                float focusShare) {
    Grid grid = Sample(field, cell);
    Mesh mesh;
    std::vector<int> cellVertex;
    CellVertices(grid, cellVertex, mesh);
    Quads(grid, cellVertex, mesh);
    SnapAndOrient(field, mesh);
    if (region)
        SplitRegions(mesh, region);
    Simplify(mesh, triangles, region ? meshopt_SimplifyLockBorder : 0, region ? focusShare : 0.0f);
    // Simplifying picks among existing vertices without moving them, so the survivors still lie on
    // the surface.
    for (Vertex& v : mesh.vertices)
        v.normal = field.Gradient(v.position);
    return mesh;
}

// Open space gives Distance equal to h at all five steps, hence 1. If every sample touched a
// surface the sum would be about 0.12 and the result 0.58; darker values, down to the floor of
// 0.25, need samples inside the solid.
float Occlusion(const Field& field, glm::vec3 p, glm::vec3 n) {
    float occ = 0.0f, scale = 1.0f;
    for (int i = 1; i <= 5; ++i) {
        float h = 0.025f * float(i);
        occ += (h - field.Distance(p + n * h)) * scale;
        scale *= 0.6f;
    }
    return std::clamp(1.0f - 3.5f * occ, 0.25f, 1.0f);
}

// Measuring from the nearest blob gives that blob a weight of exactly 1, so the total cannot
// vanish far from the surface. With falloff 0.03, two bones at 0.01 and 0.04 weigh 1 and 0.37, or
// 0.73 and 0.27 once normalised. Blobs of one bone add up; carving blobs give no weight, so at
// least one other blob is required.
void BindToBlobs(Mesh& mesh, const Field& field, float falloff) {
    for (Vertex& v : mesh.vertices) {
        std::map<int, float> perBone;
        float nearest = 1e9f;
        std::vector<float> d(field.blobs.size());
        for (size_t i = 0; i < field.blobs.size(); ++i) {
            d[i] = field.BlobDistance(field.blobs[i], v.position);
            if (!field.blobs[i].carve)
                nearest = std::min(nearest, d[i]);
        }
        for (size_t i = 0; i < field.blobs.size(); ++i)
            if (!field.blobs[i].carve)
                perBone[field.blobs[i].bone] += std::exp(-(d[i] - nearest) / falloff);
        std::vector<std::pair<float, int>> ranked;
        for (auto [bone, w] : perBone)
            ranked.push_back({w, bone});
        // Equal weights fall back to the lower bone number, keeping the order, and so the output,
        // repeatable.
        std::sort(ranked.begin(), ranked.end(), [](auto& l, auto& r) {
            return l.first > r.first || (l.first == r.first && l.second < r.second);
        });
        ranked.resize(std::min<size_t>(4, ranked.size()));
        float total = 0.0f;
        for (auto& r : ranked)
            total += r.first;
        v.joints = glm::u16vec4(0);
        v.weights = glm::vec4(0.0f);
        for (size_t i = 0; i < ranked.size(); ++i) {
            float w = ranked[i].first / total;
            // Ranking is descending, so skipped influences leave only trailing slots at joint 0
            // with weight 0. The division below restores a sum of 1.
            if (w < 0.02f)
                continue;
            v.joints[int(i)] = uint16_t(ranked[i].second);
            v.weights[int(i)] = w;
        }
        float sum = v.weights.x + v.weights.y + v.weights.z + v.weights.w;
        v.weights /= sum;
    }
}

} // namespace artgen
