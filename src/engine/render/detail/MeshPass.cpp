/*
 * Turns the scene's mesh renderers into lists of sub-mesh items and draws them. Collect fills the
 * opaque, transparent and outlined lists for one camera, so it must run before the draws that read
 * them, and the outlines also rely on stencil marks that Draw leaves. DrawShadowCasters gathers a
 * list of its own. Both ways end in DrawItem, which sets the per-object uniforms and draws a whole
 * range or its visible chunks. Items hold raw pointers, so renderers, meshes and materials must
 * outlive the draws.
 */
#include "engine/render/detail/MeshPass.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/detail/FrameContext.h"
#include "engine/render/detail/GpuResources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine::detail {

namespace {

// One shared object, so sub-meshes without a material compare equal by pointer and sort together.
const Material& DefaultMaterial() {
    static const Material material;
    return material;
}

// Both faces cast shadows, so thin walls and open models still shade.
const Material& CasterMaterial() {
    struct Holder {
        Material material;
        Holder() { material.doubleSided = true; }
    };
    static const Holder holder;
    return holder.material;
}

const glm::mat4& Identity() {
    static const glm::mat4 identity{1};
    return identity;
}

// Null sends the renderer down the static path: the program, the sort and the joint upload are
// chosen by this pointer. The renderer's mesh must not be null.
const std::vector<glm::mat4>* JointsOf(const MeshRenderer& renderer) {
    auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (skinned == nullptr || !renderer.mesh->HasSkin()) {
        return nullptr;
    }
    const auto* joints = skinned->JointMatrices();
    return joints != nullptr && !joints->empty() ? joints : nullptr;
}

/// The detail level of the mesh for how much of this camera's view its box spans.
int DetailLevelOf(const FrameContext& context, const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    // Levels edited in place but not yet uploaded have no indices on the GPU to draw.
    if (mesh.detailLevels.empty() || mesh.gpu.levelStarts.size() != mesh.detailLevels.size()) {
        return 0;
    }
    const Bounds& box = renderer.WorldBounds();
    float radius = glm::length(box.Extents());
    // projection[1][1] is the cotangent of half the vertical field of view, so a zoomed view keeps the
    // finer levels further out. An orthographic view (no divide by depth) shows sizes as they are.
    bool perspective = context.projection[2][3] != 0;
    float distance = perspective ? glm::length(box.Center() - context.position) : 1.0f;
    // In a perspective view the camera is then inside the box's sphere; leaving here also keeps
    // the division below away from zero.
    if (distance <= radius) {
        return 0;
    }
    // With a 90 degree field of view projection[1][1] is 1, so a radius of 1 seen from 10 away
    // gives 0.1; at 60 degrees it gives about 0.17.
    return mesh.DetailLevelFor(radius * context.projection[1][1] / distance);
}

ProgramId ProgramFor(const FrameContext& context, bool skinned, bool outline) {
    if (outline) {
        return skinned ? OutlineSkinned : Outline;
    }
    if (context.shadows) {
        return skinned ? LitSkinnedShadowed : LitShadowed;
    }
    return skinned ? LitSkinned : Lit;
}

} // namespace

void MeshPass::Collect(const FrameContext& context) {
    opaque_.clear();
    transparent_.clear();
    outlined_.clear();
    culled_ = 0;
    for (const MeshRenderer* renderer : MeshRenderer::AllRenderers()) {
        if (!renderer->mesh || (context.cullingMask & (1u << (renderer->gameObject().layer & 31))) == 0) {
            continue;
        }
        if (!context.frustum.Intersects(renderer->WorldBounds())) {
            ++culled_;
            continue;
        }
        Add(context, *renderer);
    }
    // After the queue, changes of state decide the order: static before skinned, then by material
    // and by mesh. The pointer order means nothing in itself; it brings equal ones next to each
    // other, so that Draw sets a material once for neighbours that share it.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        if ((a.joints != nullptr) != (b.joints != nullptr)) {
            return a.joints == nullptr;
        }
        if (a.material != b.material) {
            return a.material < b.material;
        }
        return a.mesh < b.mesh;
    });
    // Further items come first so that nearer ones blend over them, but a lower queue goes first
    // at any distance.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
}

void MeshPass::Add(const FrameContext& context, const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.mesh.get();
    // Has to come before DetailLevelOf, which checks the level starts that the upload writes.
    if (!context.gpu->PrepareMesh(*mesh)) {
        return;
    }
    const auto* joints = JointsOf(renderer);
    // Depth along the view, not straight distance: 10 ahead and 5 to the side sorts as 10. The
    // sub-meshes of a renderer share it.
    float distance = glm::dot(renderer.WorldBounds().Center() - context.position, context.forward);
    int level = DetailLevelOf(context, renderer);
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        const Material* material = renderer.MaterialFor(s);
        material = material != nullptr ? material : &DefaultMaterial();
        Item item{&renderer, material, mesh, joints, s, material->renderQueue, distance, level};
        (material->IsTransparent() ? transparent_ : opaque_).push_back(item);
        if (renderer.outlined && !material->IsTransparent()) {
            outlined_.push_back(item);
        }
    }
}

void MeshPass::UploadJoints(const GlProgram& program, const std::vector<glm::mat4>& joints,
                            std::uint32_t used) {
    // Joints the mesh uses but the animator did not send stay at rest instead of reading stale rows.
    std::size_t count =
        std::max<std::size_t>(used, std::min<std::size_t>(joints.size(), SkinnedMeshRenderer::MaxJoints));
    for (std::size_t j = 0; j < count; ++j) {
        const glm::mat4& m = j < joints.size() ? joints[j] : Identity();
        for (int row = 0; row < 3; ++row) {
            // glm stores columns, so m[0][row] to m[3][row] make up one row. The fourth row of an
            // affine matrix is 0, 0, 0, 1 and is not sent. jointRows_ has 192 entries, enough for
            // 64 joints.
            jointRows_[j * 3 + row] = glm::vec4(m[0][row], m[1][row], m[2][row], m[3][row]);
        }
    }
    glUniform4fv(program.joints, GLsizei(count * 3), glm::value_ptr(jointRows_[0]));
}

// glUniform calls act on the program in use, so the caller must have made this one current.
void MeshPass::DrawItem(const FrameContext& context, const Item& item, GlProgram& program) {
    const glm::mat4& model = item.renderer->transform().LocalToWorld();
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
    if (item.joints != nullptr) {
        UploadJoints(program, *item.joints, item.mesh->gpu.jointCount);
    }
    if (program.outlineCenter >= 0) {
        glUniform3fv(program.outlineCenter, 1, glm::value_ptr(item.renderer->WorldBounds().Center()));
    }
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles, so SetCull has to know.
    bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    context.gl->SetCull(!item.material->doubleSided, mirrored);
    glBindVertexArray(item.mesh->gpu.vertexArray);
    Mesh::SubMesh range = RangeOf(item);
    bool lit = program.pointCount >= 0;
    // Chunks are cut from the full index list, so coarser levels are drawn whole, as are meshes
    // without chunks.
    if (item.mesh->gpu.chunks.empty() || item.level > 0) {
        if (lit) {
            context.UsePointLights(program, context.PointLightsTouching(item.renderer->WorldBounds()));
        }
        DrawRange(context, range.firstIndex, range.indexCount);
        return;
    }
    // Visible runs next to each other go out as one call, unless different lights reach them.
    Run run;
    for (const Mesh::GpuState::Chunk& chunk : item.mesh->gpu.chunks) {
        if (chunk.firstIndex < range.firstIndex || chunk.firstIndex >= range.firstIndex + range.indexCount) {
            continue;
        }
        Bounds box = chunk.bounds.Transformed(model);
        if (!context.frustum.Intersects(box)) {
            continue;
        }
        std::uint32_t lights = lit ? context.PointLightsTouching(box) : 0;
        // Chunks at 0, 768 and 1536 that share lights become one run from 0 to 2304. With the
        // middle one culled, the run from 0 to 768 is drawn when 1536 turns up.
        if (chunk.firstIndex != run.end || lights != run.lights) {
            DrawRun(context, program, run);
            run = {chunk.firstIndex, chunk.firstIndex, lights};
        }
        run.end = chunk.firstIndex + chunk.indexCount;
    }
    DrawRun(context, program, run);
}

Mesh::SubMesh MeshPass::RangeOf(const Item& item) {
    if (item.level == 0) {
        return item.mesh->GetSubMesh(item.subMesh);
    }
    // Item levels count from 1 and detailLevels from 0. A level's ranges are relative to its own
    // list: first index 300 in a level that starts at 3000 becomes 3300.
    auto level = std::size_t(item.level - 1);
    Mesh::SubMesh range = item.mesh->detailLevels[level].subMeshes[std::size_t(item.subMesh)];
    range.firstIndex += item.mesh->gpu.levelStarts[level];
    return range;
}

void MeshPass::DrawRun(const FrameContext& context, GlProgram& program, const Run& run) {
    // DrawItem starts with an empty run, and a sub-mesh with no visible chunk leaves it empty to
    // the end.
    if (run.end == run.start) {
        return;
    }
    context.UsePointLights(program, run.lights);
    DrawRange(context, run.start, run.end - run.start);
}

void MeshPass::DrawRange(const FrameContext& context, std::uint32_t firstIndex, std::uint32_t indexCount) {
    if (indexCount == 0) {
        return;
    }
    // GL wants a byte offset: index 768 lies at 3072.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(std::size_t(firstIndex) * 4));
    ++context.gl->drawCalls;
    context.gl->triangles += indexCount / 3;
}

void MeshPass::Draw(const FrameContext& context, const std::vector<Item>& items, bool outline) {
    const Material* current = nullptr;
    GlProgram* program = nullptr;
    for (const Item& item : items) {
        GlProgram& wanted = context.Program(ProgramFor(context, item.joints != nullptr, outline));
        if (&wanted != program) {
            program = &wanted;
            context.Use(wanted);
            // Uniforms belong to a program, so after a switch the material has to be sent again
            // even if it is the same.
            current = nullptr;
        }
        if (item.material != current && !outline) {
            current = item.material;
            context.gl->SetBlend(current->blend);
            context.gl->SetDepth(true, current->depthWrite && !current->IsTransparent());
            std::uint32_t texture = context.gpu->Texture(current->MainTexture());
            context.gl->BindTexture(texture);
            glUniform1f(program->textured, texture != context.gpu->WhiteTexture() ? 1.0f : 0.0f);
            glUniform4fv(program->color, 1, glm::value_ptr(current->Color()));
            glUniform3fv(program->emission, 1, glm::value_ptr(current->Emission()));
            glUniform1f(program->cutoff, current->AlphaCutoff());
            glUniform1f(program->unlit, current->IsUnlit() ? 1.0f : 0.0f);
        }
        if (!outline && item.renderer->outlined) {
            // Marks the object's pixels so that its outline is drawn only around it.
            glEnable(GL_STENCIL_TEST);
            // The stencil test lets each fragment through, and GL_REPLACE writes 1 just where the
            // depth test passes too, so hidden parts stay unmarked.
            glStencilFunc(GL_ALWAYS, 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            DrawItem(context, item, *program);
            glDisable(GL_STENCIL_TEST);
        } else {
            DrawItem(context, item, *program);
        }
    }
    glBindVertexArray(0);
}

void MeshPass::DrawOpaque(const FrameContext& context) {
    Draw(context, opaque_, false);
}

void MeshPass::DrawTransparent(const FrameContext& context) {
    Draw(context, transparent_, false);
}

void MeshPass::DrawOutlines(const FrameContext& context) {
    if (outlined_.empty()) {
        return;
    }
    context.gl->SetBlend(BlendMode::Opaque);
    context.gl->SetDepth(true, false);
    glEnable(GL_STENCIL_TEST);
    // Passes where the mark is absent, which is why DrawOpaque has to run first: the outline then
    // shows around the object and not over it.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Draw sends no material values for outlines, so the colour is set here. Each program keeps
    // its own uniforms, so both need it, and it survives the switches in Draw.
    for (auto id : {Outline, OutlineSkinned}) {
        context.Use(context.Program(id));
        glUniform4fv(context.Program(id).color, 1,
                     glm::value_ptr(glm::vec4(RenderSettings::Get().outlineColor, 1)));
    }
    Draw(context, outlined_, true);
    glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawShadowCasters(const FrameContext& context, const Frustum& frustum) {
    casters_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllRenderers()) {
        bool seen = (context.cullingMask & (1u << (renderer->gameObject().layer & 31))) != 0;
        // PrepareMesh stands last in the test so that meshes outside the box are not uploaded.
        if (seen && renderer->castShadows && renderer->mesh && frustum.Intersects(renderer->WorldBounds()) &&
            context.gpu->PrepareMesh(*renderer->mesh)) {
            // The camera's level, so that a far body's shadow is as coarse as the body.
            int level = DetailLevelOf(context, *renderer);
            for (int s = 0; s < renderer->mesh->SubMeshCount(); ++s) {
                const Material* material = renderer->MaterialFor(s);
                // A sub-mesh without a material casts too. CasterMaterial replaces the item's own,
                // and queue and distance are 0 because casters are not sorted.
                if (material == nullptr || !material->IsTransparent()) {
                    casters_.push_back({renderer, &CasterMaterial(), renderer->mesh.get(),
                                        JointsOf(*renderer), s, 0, 0, level});
                }
            }
        }
    }
    context.gl->SetDepth(true, true);
    context.gl->SetBlend(BlendMode::Opaque);
    for (const Item& item : casters_) {
        GlProgram& program = context.Program(item.joints != nullptr ? DepthSkinned : Depth);
        context.Use(program);
        DrawItem(context, item, program);
    }
    glBindVertexArray(0);
}

} // namespace engine::detail
