#pragma once

#include "engine/core/Object.h"
#include "engine/render/Bounds.h"

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Triangles on the CPU. Built by loaders and at run time; uploaded to the GPU the first time it is
/// drawn and again after MarkChanged. Optional streams are either empty or as long as `positions`.
class Mesh : public Object {
public:
    Mesh() = default;
    ~Mesh() override;

    /// A range of the indices drawn with one material slot.
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors; ///< 0..1; white when empty. Baked occlusion lives here.
    /// Skinning: four joint indices and weights a vertex; joint i is the i-th matrix of the skinned renderer.
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
    /// Empty means one sub-mesh over all indices.
    std::vector<SubMesh> subMeshes;

    /// Coarser triangles over the same vertices (so skinning and every stream stay as they are), drawn
    /// instead of `indices` when the mesh is small on screen. Finest first; one sub-mesh range each
    /// sub-mesh has, in the same order.
    struct DetailLevel {
        /// Drawn while the mesh's box spans less than this share of the view's height.
        float screenShare = 0;
        std::vector<std::uint32_t> indices;
        std::vector<SubMesh> subMeshes;
    };
    std::vector<DetailLevel> detailLevels;

    /// How coarse a level built by BuildDetailLevels is.
    struct DetailStep {
        float screenShare = 0;
        float triangleShare = 1; ///< of each sub-mesh's triangles, as a target
        float maxError = 0;      ///< the furthest a surface may move, as a share of the mesh's size
    };
    /// Replaces the detail levels with simplified copies of the triangles, one a step (coarsest last).
    /// Borders stay where they are, so open edges and sub-mesh seams do not gape; a step that would save
    /// little is left out. Build again after editing the triangles.
    void BuildDetailLevels(std::span<const DetailStep> steps);
    /// 0 for the full triangles, else 1 + the index into detailLevels, for a box spanning
    /// `screenShare` of the view's height.
    int DetailLevelFor(float screenShare) const;

    int SubMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    bool HasSkin() const { return !joints.empty() && joints.size() == positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();
    /// Smooth normals from the triangles, weighted by area.
    void RecalculateNormals();
    /// Call after editing any stream: bounds are recomputed and the GPU copy refreshed when next drawn.
    void MarkChanged();
    std::uint64_t Version() const { return version_; }

    /// False (with the reason logged under `name`) when streams differ in length or an index is out of range.
    bool Validate() const;

    struct Part {
        const Mesh* mesh = nullptr;
        glm::mat4 transform{1};
        int subMesh = -1; ///< -1 takes every sub-mesh
    };
    /// Merges many meshes into one, each moved by its transform, so scenery draws in few calls.
    /// With `mergeSubMeshes` the result has one sub-mesh; otherwise one a part, in order.
    /// Streams that only some parts have are filled with neutral values for the others.
    static std::shared_ptr<Mesh> Combine(std::span<const Part> parts, bool mergeSubMeshes = true);

    /// The renderer's GPU names for this mesh; 0 when not uploaded.
    struct GpuState {
        std::uint32_t vertexArray = 0;
        std::uint32_t vertexBuffer = 0;
        std::uint32_t indexBuffer = 0;
        std::uint64_t version = 0;
        std::uint32_t jointCount = 0; ///< one more than the highest joint a vertex uses
        /// Where each detail level's indices start in the index buffer, after the full list.
        std::vector<std::uint32_t> levelStarts;
        /// A run of consecutive triangles and the box around them, in the mesh's own space.
        struct Chunk {
            std::uint32_t firstIndex = 0;
            std::uint32_t indexCount = 0;
            Bounds bounds;
        };
        /// Large static meshes (combined scenery) in runs, sub-mesh by sub-mesh, so that a camera
        /// shades only the runs it can see. Empty for skinned and small meshes, drawn whole.
        std::vector<Chunk> chunks;
    };
    mutable GpuState gpu;

private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

} // namespace engine
