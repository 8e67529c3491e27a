#include "engine/render/Mesh.h"

#include <meshoptimizer.h>

#include <array>
#include <numeric>

namespace engine {

namespace {

/// Sub-meshes this small (eyes, buttons) cost nothing worth saving, and would lose their shape.
constexpr std::uint32_t KeptWholeTriangles = 256;
/// A level must drop at least this share of the finer level's triangles to be worth a switch.
constexpr float LeastSaving = 0.15f;
constexpr std::uint32_t None = ~0u;

/// Where colour regions meet, a surface has several vertices at one point that differ only in colour
/// (baked occlusion, cloth against skin). The simplifier keeps every such seam, which stalls it early,
/// so it works on one vertex a point, and each triangle it keeps gets back the copies of one region.
struct Welding {
    std::vector<std::uint32_t> first; ///< vertex -> the first vertex at its point
    /// One vertex a point: the simplifier would take other copies, even unused ones, for seams.
    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> pointOf;             ///< first vertex -> its index in `points`
    std::vector<std::uint32_t> vertexOf;            ///< index in `points` -> its first vertex
    std::vector<std::uint32_t> region;              ///< vertex -> its region: vertices joined by triangles
    std::vector<std::vector<std::uint32_t>> copies; ///< first vertex -> every vertex at its point

    static std::uint32_t Root(std::vector<std::uint32_t>& parent, std::uint32_t v) {
        while (parent[v] != v) {
            v = parent[v] = parent[parent[v]];
        }
        return v;
    }

    explicit Welding(const Mesh& mesh) {
        std::size_t count = mesh.positions.size();
        std::vector<std::uint32_t> all(count);
        std::iota(all.begin(), all.end(), 0u);
        // The welder reads whole triangles: the list of every vertex is padded to one.
        std::size_t padded = (count + 2) / 3 * 3;
        all.resize(padded, 0);
        first.resize(padded);
        meshopt_generateShadowIndexBuffer(first.data(), all.data(), padded, mesh.positions.data(), count,
                                          sizeof(glm::vec3), sizeof(glm::vec3));
        all.resize(count);
        first.resize(count);
        copies.resize(count);
        pointOf.assign(count, None);
        for (std::uint32_t v = 0; v < count; ++v) {
            copies[first[v]].push_back(v);
            if (first[v] == v) {
                pointOf[v] = std::uint32_t(points.size());
                points.push_back(mesh.positions[v]);
                vertexOf.push_back(v);
            }
        }
        region = all;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::uint32_t a = Root(region, mesh.indices[i]);
            for (std::size_t c = 1; c < 3; ++c) {
                region[Root(region, mesh.indices[i + c])] = a;
            }
        }
        for (std::uint32_t v = 0; v < count; ++v) {
            region[v] = Root(region, v);
        }
    }

    std::vector<std::uint32_t> Welded(const std::uint32_t* indices, std::size_t count) const {
        std::vector<std::uint32_t> out(indices, indices + count);
        for (auto& index : out) {
            index = pointOf[first[index]];
        }
        return out;
    }

    std::uint32_t CopyIn(std::uint32_t point, std::uint32_t wanted) const {
        for (std::uint32_t copy : copies[point]) {
            if (region[copy] == wanted) {
                return copy;
            }
        }
        return None;
    }

    /// The triangle's corners, given as points, as copies of the region most of its corners have.
    void Unweld(std::uint32_t* corners) const {
        for (int c = 0; c < 3; ++c) {
            corners[c] = vertexOf[corners[c]];
        }
        std::uint32_t best = None;
        int bestCount = 0;
        for (int c = 0; c < 3; ++c) {
            for (std::uint32_t copy : copies[corners[c]]) {
                int count = 0;
                for (int other = 0; other < 3; ++other) {
                    count += CopyIn(corners[other], region[copy]) != None ? 1 : 0;
                }
                if (count > bestCount) {
                    best = region[copy];
                    bestCount = count;
                }
            }
        }
        for (int c = 0; c < 3; ++c) {
            std::uint32_t copy = CopyIn(corners[c], best);
            corners[c] = copy != None ? copy : corners[c];
        }
    }
};

Mesh::DetailLevel Simplify(const Mesh& mesh, const Welding& welding, const Mesh::DetailStep& step) {
    Mesh::DetailLevel level;
    level.screenShare = step.screenShare;
    level.indices.reserve(mesh.indices.size());
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        Mesh::SubMesh range = mesh.GetSubMesh(s);
        auto first = std::uint32_t(level.indices.size());
        const std::uint32_t* source = mesh.indices.data() + range.firstIndex;
        if (range.indexCount / 3 <= KeptWholeTriangles) {
            level.indices.insert(level.indices.end(), source, source + range.indexCount);
        } else {
            std::vector<std::uint32_t> welded = welding.Welded(source, range.indexCount);
            auto target = std::size_t(float(range.indexCount / 3) * step.triangleShare) * 3;
            // Open borders stay put: a torn sleeve keeps its edge and a sub-mesh its seam with the next.
            welded.resize(meshopt_simplify(welded.data(), welded.data(), welded.size(), &welding.points[0].x,
                                           welding.points.size(), sizeof(glm::vec3), target, step.maxError,
                                           meshopt_SimplifyLockBorder, nullptr));
            for (std::size_t i = 0; i < welded.size(); i += 3) {
                welding.Unweld(&welded[i]);
            }
            // Fewer triangles scatter their corners; reordering them lets the vertex stage reuse what it
            // has just skinned.
            meshopt_optimizeVertexCache(welded.data(), welded.data(), welded.size(), mesh.positions.size());
            level.indices.insert(level.indices.end(), welded.begin(), welded.end());
        }
        level.subMeshes.push_back({first, std::uint32_t(level.indices.size()) - first});
    }
    level.indices.shrink_to_fit();
    return level;
}

} // namespace

void Mesh::BuildDetailLevels(std::span<const DetailStep> steps) {
    detailLevels.clear();
    ++version_;
    if (positions.empty() || indices.empty() || !Validate()) {
        return;
    }
    Welding welding(*this);
    std::size_t finer = TriangleCount();
    for (const DetailStep& step : steps) {
        DetailLevel level = Simplify(*this, welding, step);
        std::size_t triangles = level.indices.size() / 3;
        if (float(triangles) <= float(finer) * (1 - LeastSaving)) {
            finer = triangles;
            detailLevels.push_back(std::move(level));
        }
    }
}

int Mesh::DetailLevelFor(float screenShare) const {
    int chosen = 0;
    for (std::size_t i = 0; i < detailLevels.size() && screenShare < detailLevels[i].screenShare; ++i) {
        chosen = int(i) + 1;
    }
    return chosen;
}

} // namespace engine
