#include "engine/render/Mesh.h"

#include <meshoptimizer.h>

#include <array>
#include <numeric>
#include <unordered_map>

namespace engine {

namespace {

/// Sub-meshes this small (eyes, buttons) cost nothing worth saving, and would lose their shape.
constexpr std::uint32_t KeptWholeTriangles = 256;
/// A level must drop at least this share of the finer level's triangles to be worth a switch.
constexpr float LeastSaving = 0.15f;
/// A region of fewer than this share of the mesh's triangles keeps no border of its own when simplified.
/// Higher lets far levels get coarser; lower keeps more specks crisp but stalls the simplifier sooner.
constexpr float SmallRegionShare = 0.01f;
constexpr std::uint32_t None = ~0u;

/// Where colour regions meet (cloth against skin), a surface has one vertex a region at a point. The
/// simplifier takes such copies for a seam, which it shortens only along itself, so a far triangle never
/// spans two regions and the colour border stays a line instead of a zigzag. Where three regions meet
/// it cannot move the point at all, and the many specks a body has (blood, frayed rims, hair tufts)
/// would lock it early: a small region is simplified as part of a neighbour instead, its own rim left
/// free, which at a distance is too small to show.
struct Regions {
    std::vector<std::uint32_t> first;  ///< vertex -> the first vertex at its point
    std::vector<std::uint32_t> region; ///< vertex -> its region: vertices joined by triangles
    /// region -> the region it is simplified with: itself, or the neighbour a small one joins
    std::vector<std::uint32_t> host;

    static std::uint32_t Root(std::vector<std::uint32_t>& parent, std::uint32_t v) {
        while (parent[v] != v) {
            v = parent[v] = parent[parent[v]];
        }
        return v;
    }

    explicit Regions(const Mesh& mesh) {
        std::size_t count = mesh.positions.size();
        std::vector<std::uint32_t> all(count);
        std::iota(all.begin(), all.end(), 0u);
        // The welder reads whole triangles: the list of every vertex is padded to one.
        std::size_t padded = (count + 2) / 3 * 3;
        all.resize(padded, 0);
        first.resize(padded);
        meshopt_generateShadowIndexBuffer(first.data(), all.data(), padded, mesh.positions.data(), count,
                                          sizeof(glm::vec3), sizeof(glm::vec3));
        first.resize(count);
        all.resize(count);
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
        host = std::move(all);
        JoinSmallRegions(mesh);
    }

    /// Each small region joins the smallest of its larger neighbours: a frayed rim goes with the hole
    /// it frames and the hole with the cloth, so a tear stays a patch of its own colours at a distance.
    void JoinSmallRegions(const Mesh& mesh) {
        std::vector<std::uint32_t> triangles(region.size(), 0);
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            ++triangles[region[mesh.indices[i]]];
        }
        // Ties go by index, so that a region only ever joins a larger one and no two join each other.
        auto larger = [&](std::uint32_t a, std::uint32_t b) {
            return triangles[a] != triangles[b] ? triangles[a] > triangles[b] : a > b;
        };
        auto least = std::uint32_t(float(mesh.TriangleCount()) * SmallRegionShare);
        std::vector<std::uint32_t> joins(region.size(), None);
        auto consider = [&](std::uint32_t small, std::uint32_t big) {
            if (triangles[small] < least && larger(big, small) &&
                (joins[small] == None || larger(joins[small], big))) {
                joins[small] = big;
            }
        };
        for (std::uint32_t v = 0; v < region.size(); ++v) {
            // Every copy meets the first at its point, both ways.
            consider(region[v], region[first[v]]);
            consider(region[first[v]], region[v]);
        }
        for (std::uint32_t r = 0; r < region.size(); ++r) {
            host[r] = joins[r] == None ? r : joins[r];
        }
        for (std::uint32_t r = 0; r < region.size(); ++r) {
            host[r] = Root(host, r);
        }
    }

    std::uint32_t HostOf(std::uint32_t v) const { return host[region[v]]; }
};

/// One sub-mesh's triangles over its own vertices, one a point and region (a region being simplified
/// with its host).
struct Compact {
    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> vertexOf; ///< compact vertex -> the mesh's vertex
    std::vector<std::uint32_t> indices;

    Compact(const Mesh& mesh, const Regions& regions, const std::uint32_t* source, std::size_t count) {
        std::unordered_map<std::uint64_t, std::uint32_t> slots;
        indices.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t v = source[i];
            std::uint32_t host = regions.HostOf(v);
            auto key = std::uint64_t(regions.first[v]) << 32 | host;
            auto [slot, fresh] = slots.try_emplace(key, std::uint32_t(points.size()));
            if (fresh) {
                points.push_back(mesh.positions[v]);
                vertexOf.push_back(v);
            } else if (regions.region[v] == host) {
                // The host's own copy: a speck's rim takes the colour around it, not the reverse.
                vertexOf[slot->second] = v;
            }
            indices.push_back(slot->second);
        }
    }
};

/// The sub-meshes worth simplifying, each over its own vertices; the others have none.
std::vector<Compact> CompactSubMeshes(const Mesh& mesh) {
    Regions regions(mesh);
    std::vector<Compact> parts;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        Mesh::SubMesh range = mesh.GetSubMesh(s);
        bool whole = range.indexCount / 3 <= KeptWholeTriangles;
        parts.emplace_back(mesh, regions, mesh.indices.data() + range.firstIndex,
                           whole ? 0 : range.indexCount);
    }
    return parts;
}

Mesh::DetailLevel Simplify(const Mesh& mesh, const std::vector<Compact>& parts,
                           const Mesh::DetailStep& step) {
    Mesh::DetailLevel level;
    level.screenShare = step.screenShare;
    level.indices.reserve(mesh.indices.size());
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        Mesh::SubMesh range = mesh.GetSubMesh(s);
        auto first = std::uint32_t(level.indices.size());
        const Compact& part = parts[std::size_t(s)];
        if (part.indices.empty()) {
            const std::uint32_t* source = mesh.indices.data() + range.firstIndex;
            level.indices.insert(level.indices.end(), source, source + range.indexCount);
        } else {
            auto target = std::size_t(float(range.indexCount / 3) * step.triangleShare) * 3;
            std::vector<std::uint32_t> kept(part.indices.size());
            // Open borders stay put: a torn sleeve keeps its edge and a sub-mesh its seam with the next.
            kept.resize(meshopt_simplify(kept.data(), part.indices.data(), part.indices.size(),
                                         &part.points[0].x, part.points.size(), sizeof(glm::vec3), target,
                                         step.maxError, meshopt_SimplifyLockBorder, nullptr));
            for (auto& index : kept) {
                index = part.vertexOf[index];
            }
            // Fewer triangles scatter their corners; reordering them lets the vertex stage reuse what it
            // has just skinned.
            meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), mesh.positions.size());
            level.indices.insert(level.indices.end(), kept.begin(), kept.end());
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
    std::vector<Compact> parts = CompactSubMeshes(*this);
    std::size_t finer = TriangleCount();
    for (const DetailStep& step : steps) {
        DetailLevel level = Simplify(*this, parts, step);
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
