/*
 * Issues tiny draws ahead of play, one for each distinct set of program, blend, depth, texture
 * kind and outline state found in the loaded world. DrawMeshes walks the mesh renderers and calls
 * DrawOutline for the outlined ones; both record their keys in the same set, which DrawMeshes
 * empties when it starts. DrawShadowCasters needs no keys, since its state is fixed and just the
 * program varies. AddQuads draws nothing itself but leaves zero-sized quads with Billboards.
 * GlyphPages and Previews both rebuild one shared list and return a reference to it, so the result
 * must be drawn before either is called again.
 */
#include "engine/render/detail/PipelineWarmUp.h"

#include "engine/render/Billboards.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/detail/FrameContext.h"
#include "engine/render/detail/GpuResources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::detail {

namespace {

// Clearing the lowest set bit leaves zero just for a power of two: 4 & 3 is 0, but 6 & 5 is 4. The
// first test rejects 0, which would pass the bit test.
bool PowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

// Packs the traits of a picture into bits, so that equal kinds compare equal in a key. Bit 0 is
// set for every ordinary image, which keeps a plain one apart from the 0 of no image or a render
// target. A mipmapped, linearly filtered image of 256 by 100 without repeat gives 1 + 2 + 4 + 16 =
// 23.
std::uint32_t TextureKind(const Image* image) {
    if (image == nullptr || image->renderTarget) {
        return 0;
    }
    return 1u | (image->mipmaps ? 2u : 0u) | (image->linearFilter ? 4u : 0u) | (image->repeat ? 8u : 0u) |
           (PowerOfTwo(image->Width()) ? 16u : 0u) | (PowerOfTwo(image->Height()) ? 32u : 0u);
}

// Both the renderer's type and the mesh's data must agree; a skinned renderer whose mesh has no
// skin takes the unskinned program. The mesh is dereferenced, so callers rule out null first.
bool Skinned(const MeshRenderer& renderer) {
    return dynamic_cast<const SkinnedMeshRenderer*>(&renderer) != nullptr && renderer.mesh->HasSkin();
}

/// A quad of zero area at the window's corner: the draw teaches the driver, and no pixel changes.
void AddEmptyQuad(UiDrawList& list, const Image* image, bool alphaMask) {
    // Both offsets are read before anything is appended. The indices count from the start of the
    // whole list: a second quad begins at vertex 4 and index 6.
    auto first = std::uint32_t(list.indices.size());
    auto base = std::uint32_t(list.vertices.size());
    list.vertices.insert(list.vertices.end(), 4, UiVertex{0, 0, 0, 0, 0});
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.batches.push_back({.image = image, .firstIndex = first, .indexCount = 6, .alphaMask = alphaMask});
}

/// The first triangle of a sub-mesh: enough for the driver to build what the whole would need.
void DrawFirstTriangle(const FrameContext& context, const Mesh& mesh, int subMesh) {
    Mesh::SubMesh range = mesh.GetSubMesh(subMesh);
    // A range too short for one triangle is left alone, so the draw never reads indices of a
    // neighbouring sub-mesh.
    if (range.indexCount < 3) {
        return;
    }
    glBindVertexArray(mesh.gpu.vertexArray);
    // The last argument is a byte offset into the element buffer that the vertex array holds:
    // first index 300 becomes 1200, at 4 bytes an index.
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(std::size_t(range.firstIndex) * 4));
    ++context.gl->drawCalls;
}

} // namespace

void PipelineWarmUp::DrawMeshes(const FrameContext& context) {
    // Each call starts with no known keys, so a later warm-up draws its combinations again.
    drawn_.clear();
    for (const auto& renderer : World::Get().FindObjectsOfType<MeshRenderer>(true)) {
        const Mesh* mesh = renderer->mesh.get();
        if (mesh == nullptr || !context.gpu->PrepareMesh(*mesh)) {
            continue;
        }
        bool skinned = Skinned(*renderer);
        ProgramId id =
            context.shadows ? (skinned ? LitSkinnedShadowed : LitShadowed) : (skinned ? LitSkinned : Lit);
        GlProgram& program = context.Program(id);
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            const Material* material = renderer->MaterialFor(s);
            if (material == nullptr) {
                continue;
            }
            // Every picture goes up now, whether or not its draw teaches the driver anything new.
            std::uint32_t texture = context.gpu->Texture(material->MainTexture());
            // A transparent material never writes depth here, whatever its own flag says.
            bool depthWrite = material->depthWrite && !material->IsTransparent();
            Key key{program.id, int(material->blend), depthWrite, TextureKind(material->MainTexture()),
                    renderer->outlined};
            // The insertion is both the test and the record: it reports false when an equal key is
            // already present.
            if (!drawn_.insert(key).second) {
                continue;
            }
            context.Use(program);
            context.gl->SetBlend(material->blend);
            context.gl->SetDepth(true, depthWrite);
            context.gl->SetCull(!material->doubleSided, false);
            context.gl->BindTexture(texture);
            if (renderer->outlined) {
                // As the frame draws an outlined object: marking its pixels in the stencil.
                glEnable(GL_STENCIL_TEST);
                glStencilFunc(GL_ALWAYS, 1, 0xff);
                // Pixels that pass the depth test get the reference value 1, the mark that the
                // outline's stencil test compares with.
                glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            }
            DrawFirstTriangle(context, *mesh, s);
            glDisable(GL_STENCIL_TEST);
        }
        // Comes after the loop over sub-meshes, once for the renderer, because the outline belongs
        // to the whole object.
        if (renderer->outlined) {
            DrawOutline(context, *mesh, skinned);
        }
    }
    glBindVertexArray(0);
}

// Makes at most one draw for each outline program in a DrawMeshes call, and uses sub-mesh 0 alone.
// The key's texture kind is 0 because no texture is bound here.
void PipelineWarmUp::DrawOutline(const FrameContext& context, const Mesh& mesh, bool skinned) {
    GlProgram& program = context.Program(skinned ? OutlineSkinned : Outline);
    // The outline pass's states: opaque, depth tested, not written, outside the marked pixels.
    Key key{program.id, int(BlendMode::Opaque), false, 0, true};
    if (!drawn_.insert(key).second) {
        return;
    }
    context.Use(program);
    context.gl->SetBlend(BlendMode::Opaque);
    context.gl->SetDepth(true, false);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    DrawFirstTriangle(context, mesh, 0);
    glDisable(GL_STENCIL_TEST);
}

// The quads go through the usual billboard culling, so `ahead` must lie inside the camera's
// frustum and the renderer's layer must be in its culling mask, or the quad is dropped before it
// is drawn.
void PipelineWarmUp::AddQuads(glm::vec3 ahead) {
    auto add = [&](const auto& renderers) {
        for (const auto& renderer : renderers) {
            Billboards::Add({.image = renderer->image,
                             .blend = renderer->blend,
                             .position = ahead,
                             .size = {0, 0},
                             .layer = renderer->gameObject().layer});
        }
    };
    add(World::Get().FindObjectsOfType<LineRenderer>(true));
    add(World::Get().FindObjectsOfType<SpriteRenderer>(true));
}

const UiDrawList& PipelineWarmUp::GlyphPages(const UiDrawList& shown) {
    quads_.Clear();
    for (const UiBatch& batch : shown.batches) {
        // Pages are told apart by the address of their image, so ten text batches that share a
        // page yield one quad.
        bool known = std::any_of(quads_.batches.begin(), quads_.batches.end(),
                                 [&](const UiBatch& added) { return added.image == batch.image; });
        if (batch.alphaMask && !known) {
            AddEmptyQuad(quads_, batch.image, true);
        }
    }
    return quads_;
}

// The quads point at the pictures held by this object, so the returned list must not outlive it.
const UiDrawList& PipelineWarmUp::Previews() {
    quads_.Clear();
    for (const RenderTexture& picture : previews_) {
        AddEmptyQuad(quads_, &picture, false);
    }
    return quads_;
}

void PipelineWarmUp::DrawShadowCasters(const FrameContext& context) {
    // Indexed by whether the caster is skinned: slot 0 for Depth, slot 1 for DepthSkinned.
    bool drawn[2] = {false, false};
    context.gl->SetDepth(true, true);
    context.gl->SetBlend(BlendMode::Opaque);
    context.gl->SetCull(false, false);
    for (const auto& renderer : World::Get().FindObjectsOfType<MeshRenderer>(true)) {
        const Mesh* mesh = renderer->mesh.get();
        // Preparing the mesh comes before the check for a repeated program, so every caster's mesh
        // is prepared even when it is not drawn.
        if (!renderer->castShadows || mesh == nullptr || !context.gpu->PrepareMesh(*mesh)) {
            continue;
        }
        bool skinned = Skinned(*renderer);
        if (!drawn[skinned]) {
            drawn[skinned] = true;
            context.Use(context.Program(skinned ? DepthSkinned : Depth));
            DrawFirstTriangle(context, *mesh, 0);
        }
    }
    glBindVertexArray(0);
}

} // namespace engine::detail
