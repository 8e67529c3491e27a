#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace engine::detail {

struct FrameContext;
struct GlProgram;

/// Culls a camera's mesh renderers, sorts them (opaque by state, transparent back to front) and draws
/// them; also draws the outline of selected objects and the sun's shadow casters.
class MeshPass {
public:
    void Collect(const FrameContext& context);
    void DrawOpaque(const FrameContext& context);
    void DrawTransparent(const FrameContext& context);
    void DrawOutlines(const FrameContext& context);
    /// Depth only: every caster in `frustum` (the sun's view box) on a layer the context's camera sees.
    void DrawShadowCasters(const FrameContext& context, const Frustum& frustum);
    int Culled() const { return culled_; }

private:
    struct Item {
        const MeshRenderer* renderer;
        const Material* material;
        const Mesh* mesh;
        const std::vector<glm::mat4>* joints;
        int subMesh;
        int queue;
        float distance;
        int level; ///< 0 for the full triangles, else the mesh's detail level + 1
    };
    /// Consecutive indices of a chunked mesh drawn in one call, and the point lights that reach them.
    struct Run {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        std::uint32_t lights = 0;
    };
    void Add(const FrameContext& context, const MeshRenderer& renderer);
    void Draw(const FrameContext& context, const std::vector<Item>& items, bool outline);
    void DrawItem(const FrameContext& context, const Item& item, GlProgram& program);
    static Mesh::SubMesh RangeOf(const Item& item);
    static void DrawRun(const FrameContext& context, GlProgram& program, const Run& run);
    static void DrawRange(const FrameContext& context, std::uint32_t firstIndex, std::uint32_t indexCount);
    void UploadJoints(const GlProgram& program, const std::vector<glm::mat4>& joints, std::uint32_t used);

    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<Item> outlined_;
    std::vector<Item> casters_;
    std::array<glm::vec4, 192> jointRows_{};
    int culled_ = 0;
};

} // namespace engine::detail
