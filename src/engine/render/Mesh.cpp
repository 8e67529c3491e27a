/*
 * Keeps a mesh's derived data in step with its streams, checks that the streams agree, and merges
 * meshes. Combine first finds which optional streams the result needs, then appends the vertices
 * and indices of each valid part, and finally calls MarkChanged for the bounds and version. The
 * append helpers index streams without checking their lengths, so Validate has to pass first.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/detail/GpuGarbage.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

Mesh::~Mesh() {
    auto& garbage = detail::GpuGarbage::Get();
    // The vertex array's name stands for all three: when it is 0, no buffer is queued either.
    if (gpu.vertexArray != 0) {
        garbage.vertexArrays.push_back(gpu.vertexArray);
        garbage.buffers.push_back(gpu.vertexBuffer);
        garbage.buffers.push_back(gpu.indexBuffer);
    }
}

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    // With no sub-meshes listed, any index gives the whole list. Otherwise an index out of range
    // gives an empty range, not an error.
    if (subMeshes.empty()) {
        return {0, std::uint32_t(indices.size())};
    }
    return index >= 0 && index < int(subMeshes.size()) ? subMeshes[index] : SubMesh{};
}

void Mesh::RecalculateBounds() {
    // Starting from fresh bounds lets the box shrink after vertices move inwards or are removed.
    bounds_ = Bounds{};
    for (auto& position : positions) {
        bounds_.Encapsulate(position);
    }
}

// Corners sharing a vertex are smoothed together, while vertices duplicated at one point stay
// separate. The version is left alone, so MarkChanged must follow for the GPU copy to refresh.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) {
            continue;
        }
        // Unnormalised cross product: larger triangles weigh more. Left-handed, clockwise is front.
        glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& normal : normals) {
        float length = glm::length(normal);
        // Vertices that no triangle uses, or whose faces cancel out, have zero length; they get
        // straight up instead of a division by zero.
        normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
    }
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version_;
}

bool Mesh::Validate() const {
    std::size_t count = positions.size();
    // An empty stream passes as absent. Joints and weights must also match each other, so one
    // cannot be present without the other.
    auto bad = [&](std::size_t size) { return size != 0 && size != count; };
    if (bad(normals.size()) || bad(uvs.size()) || bad(colors.size()) || bad(joints.size()) ||
        bad(weights.size()) || joints.size() != weights.size()) {
        Log::Error("mesh '{}': vertex streams differ in length", name);
        return false;
    }
    // Shared by the full list and every detail level, since both index the same vertices.
    auto valid = [&](std::span<const std::uint32_t> list, std::span<const SubMesh> ranges) {
        for (std::uint32_t index : list) {
            if (index >= count) {
                Log::Error("mesh '{}': index {} is past its {} vertices", name, index, count);
                return false;
            }
        }
        for (const auto& sub : ranges) {
            // Widened to size_t before adding, so that a huge range cannot wrap round 32 bits and
            // pass on a 64-bit build.
            if (std::size_t(sub.firstIndex) + sub.indexCount > list.size()) {
                Log::Error("mesh '{}': a sub-mesh runs past its {} indices", name, list.size());
                return false;
            }
        }
        return true;
    };
    if (!valid(indices, subMeshes)) {
        return false;
    }
    for (const auto& level : detailLevels) {
        if (level.subMeshes.size() != std::size_t(SubMeshCount())) {
            Log::Error("mesh '{}': a detail level has {} sub-meshes, not {}", name, level.subMeshes.size(),
                       SubMeshCount());
            return false;
        }
        if (!valid(level.indices, level.subMeshes)) {
            return false;
        }
    }
    return true;
}

namespace {

struct Streams {
    bool normals = false, uvs = false, colors = false, skin = false;
};

// A stream that one part has must be filled for all of them, or the result's streams would differ
// in length.
Streams StreamsOf(std::span<const Mesh::Part> parts) {
    Streams streams;
    for (const auto& part : parts) {
        if (part.mesh != nullptr) {
            streams.normals |= !part.mesh->normals.empty();
            streams.uvs |= !part.mesh->uvs.empty();
            streams.colors |= !part.mesh->colors.empty();
            streams.skin |= part.mesh->HasSkin();
        }
    }
    return streams;
}

void AppendVertices(Mesh& out, const Mesh& in, const glm::mat4& transform, Streams streams) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2,1,1), a
    // normal along (1,1,0) turns to (0.5,1,0) before normalising.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t v = 0; v < in.positions.size(); ++v) {
        out.positions.push_back(glm::vec3(transform * glm::vec4(in.positions[v], 1)));
        if (streams.normals) {
            glm::vec3 normal = in.normals.empty() ? glm::vec3(0, 1, 0) : in.normals[v];
            out.normals.push_back(glm::normalize(normalMatrix * normal));
        }
        if (streams.uvs) {
            out.uvs.push_back(in.uvs.empty() ? glm::vec2(0) : in.uvs[v]);
        }
        if (streams.colors) {
            out.colors.push_back(in.colors.empty() ? glm::vec4(1) : in.colors[v]);
        }
        if (streams.skin) {
            out.joints.push_back(in.HasSkin() ? in.joints[v] : glm::u8vec4(0));
            // A part without a skin is bound wholly to joint 0, so its weights still sum to 1.
            out.weights.push_back(in.HasSkin() ? in.weights[v] : glm::vec4(1, 0, 0, 0));
        }
    }
}

void AppendIndices(Mesh& out, const Mesh& in, Mesh::SubMesh range, std::uint32_t base, bool mirrored) {
    std::size_t end =
        std::min<std::size_t>(std::size_t(range.firstIndex) + range.indexCount, in.indices.size());
    // Stops at the last whole triangle; one or two leftover indices are dropped.
    for (std::size_t i = range.firstIndex; i + 3 <= end; i += 3) {
        std::uint32_t a = in.indices[i], b = in.indices[i + 1], c = in.indices[i + 2];
        // A mirroring transform turns the winding inside out; swapping two corners keeps the front.
        out.indices.insert(out.indices.end(),
                           {a + base, mirrored ? c + base : b + base, mirrored ? b + base : c + base});
    }
}

} // namespace

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Part> parts, bool mergeSubMeshes) {
    auto out = std::make_shared<Mesh>();
    out->name = "combined";
    Streams streams = StreamsOf(parts);
    for (const auto& part : parts) {
        if (part.mesh == nullptr || !part.mesh->Validate()) {
            continue;
        }
        const Mesh& in = *part.mesh;
        // Both are taken before appending: base shifts this part's indices past the earlier
        // vertices, and first marks where its sub-mesh starts. With base 4, triangle 0,1,2 becomes
        // 4,5,6, or 4,6,5 when mirrored.
        auto base = std::uint32_t(out->positions.size());
        auto first = std::uint32_t(out->indices.size());
        // All the part's vertices are copied even when only one sub-mesh is wanted, so its indices
        // need nothing but the base offset.
        AppendVertices(*out, in, part.transform, streams);
        // A negative determinant means the transform mirrors, as scale (-1,1,1) does; two mirrored
        // axes cancel out.
        bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
        for (int s = 0; s < in.SubMeshCount(); ++s) {
            if (part.subMesh < 0 || part.subMesh == s) {
                AppendIndices(*out, in, in.GetSubMesh(s), base, mirrored);
            }
        }
        if (!mergeSubMeshes) {
            out->subMeshes.push_back({first, std::uint32_t(out->indices.size()) - first});
        }
    }
    out->MarkChanged();
    return out;
}

} // namespace engine
