#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/UiDrawList.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <set>
#include <tuple>

namespace engine {
class Mesh;
}

namespace engine::detail {

struct FrameContext;

/// Software GL turns a program into machine code on its first draw with each set of blend and depth
/// states, texture kinds and target format, at tens of milliseconds a time, and meshes and pictures reach
/// the GPU on their first draw. Drawing every mesh renderer of the loaded scenes once, inactive ones
/// included (the guns in the rack, the blast models, the popups' previews), into the bound target through
/// a viewport of one pixel moves all of that behind the load, away from a first shot or a first screen.
/// The interface pass gets the same for what no scene object names: glyph pages drawn into the scene by
/// text placed in the world, and the pictures of previews that a popup makes on first use.
class PipelineWarmUp {
public:
    /// Every sub-mesh with the lit program and states its frame draw would use, into the bound target.
    void DrawMeshes(const FrameContext& context);
    /// An empty quad for every line and sprite renderer (inactive ones too), with its picture and blend,
    /// in front of the camera at `ahead`: the frame's own quad pass then draws them, which shows no pixel
    /// but brings each picture up and each blend compiled.
    static void AddQuads(glm::vec3 ahead);
    /// The depth-only draw of every shadow caster, into the bound shadow map.
    void DrawShadowCasters(const FrameContext& context);
    /// Empty quads with each glyph page of `shown`, for the interface pass to draw into the scene: text
    /// placed in the world draws with these pages, some of it without a depth test, which is the
    /// interface pass's own state.
    const UiDrawList& GlyphPages(const UiDrawList& shown);
    /// Empty quads with a preview picture of each kind of size, for the interface pass to draw into the
    /// window: the driver's code for a picture depends on whether each of its sides is a power of two,
    /// and a popup's preview may be the first of its kind.
    const UiDrawList& Previews();
    /// The previews' pictures, ready on the GPU; the first also serves as a target drawn into.
    std::array<RenderTexture, 4>& PreviewPictures() { return previews_; }

private:
    /// What decides the driver's machine code for a draw: the program, the blend and depth state and the
    /// kind of the texture bound (its filters, wrap, mip levels, and whether its sides are powers of two),
    /// and whether the stencil test is on (outlined objects). Culling is not part of it. Draws that repeat
    /// a key cost nothing new, so only the first of each is made: each new one costs tens of milliseconds.
    using Key = std::tuple<std::uint32_t, int, bool, std::uint32_t, bool>;

    /// The outline pass's draw of an outlined mesh.
    void DrawOutline(const FrameContext& context, const Mesh& mesh, bool skinned);
    std::set<Key> drawn_;
    std::array<RenderTexture, 4> previews_{RenderTexture{4, 4}, RenderTexture{4, 3}, RenderTexture{3, 4},
                                           RenderTexture{3, 3}};
    UiDrawList quads_;
};

} // namespace engine::detail
