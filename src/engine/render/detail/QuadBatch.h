#pragma once

#include "engine/render/Material.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class SpriteRenderer;
struct UiDrawList;
} // namespace engine

namespace engine::detail {

struct FrameContext;

/// Everything drawn as camera-space quads: sprites, line ribbons, world-space interface and debug
/// lines. One vertex buffer a camera, drawn in runs that share an image and blend state.
class QuadBatch {
public:
    void Initialize();
    void Release();
    void Build(const FrameContext& context);
    void Draw(const FrameContext& context);
    /// The interface over the whole window, `width` by `height` pixels. A `version` other than 0 that
    /// matches the last one drawn of the same list skips the upload.
    void DrawInterface(const FrameContext& context, const UiDrawList& list, std::uint64_t version, int width,
                       int height);
    /// The same drawing from a buffer of its own, so that the interface's last upload stays valid.
    void DrawInterfaceApart(const FrameContext& context, const UiDrawList& list, int width, int height);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        std::uint32_t rgba;
    };
    struct Run {
        const Image* image;
        BlendMode blend;
        bool depthTest;
        bool alphaMask;
        bool fog;
        bool lines;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };
    struct SortedSprite {
        const SpriteRenderer* sprite;
        float distance;
    };
    void BeginRun(const Image* image, BlendMode blend, bool depthTest, bool alphaMask, bool fog, bool lines);
    void AddQuad(const Vertex (&corners)[4]);
    void AddSprites(const FrameContext& context);
    void AddBillboards(const FrameContext& context);
    void AddLines(const FrameContext& context);
    void AddWorldUi(const FrameContext& context);
    void AddDebugLines();
    struct Stream {
        std::uint32_t vertexArray = 0, vertices = 0, indices = 0;
        std::size_t vertexCapacity = 0, indexCapacity = 0;
    };
    static void Upload(Stream& stream, const void* vertices, std::size_t vertexBytes, const void* indices,
                       std::size_t indexBytes);
    void DrawUi(const FrameContext& context, const Stream& stream, const UiDrawList& list, int width,
                int height);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<SortedSprite> sprites_;
    Stream world_, ui_, apart_;
    const UiDrawList* uiList_ = nullptr;
    std::uint64_t uiVersion_ = 0;
};

} // namespace engine::detail
