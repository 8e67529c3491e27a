/*
 * Draws a frame from the scene's cameras: an optional shadow map, the cameras into the scene
 * target or their render textures, then the resolved scene through post effects into the output
 * framebuffer, with the interface on top. DrawFrame runs these steps in a fixed order and hands
 * them a FrameContext, which the passes copy before filling in their own camera, matrices and
 * stamp. Initialize must succeed with a GL context current before DrawFrame does anything, and
 * ReadFrame relies on the output framebuffer and size that the last DrawFrame stored.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/detail/FrameContext.h"
#include "engine/render/detail/FrameTargets.h"
#include "engine/render/detail/GpuResources.h"
#include "engine/render/detail/Lighting.h"
#include "engine/render/detail/MeshPass.h"
#include "engine/render/detail/PipelineWarmUp.h"
#include "engine/render/detail/QuadBatch.h"
#include "engine/render/detail/ScreenPasses.h"
#include "engine/render/detail/Shaders.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

using namespace detail;

namespace {
// Taken by the first renderer constructed while it is null. When that one is destroyed it goes
// back to null; another renderer already alive does not step in.
Renderer* current = nullptr;
} // namespace

struct Renderer::Impl {
    std::array<GlProgram, ProgramCount> programs;
    GpuResources gpu;
    FrameTargets targets;
    MeshPass meshes;
    QuadBatch quads;
    GlState gl;
    std::vector<Camera*> cameras;
    const UiDrawList* ui = nullptr;
    std::uint64_t uiVersion = 0;
    /// The render textures the interface shows, and the list and version they were read from.
    std::vector<const Image*> shownTargets;
    const UiDrawList* shownList = nullptr;
    std::uint64_t shownVersion = 0;
    FrameStats stats;
    // Raised before each shadow, camera and warm-up pass, so no two of them share a number.
    std::uint64_t stamp = 0;
    bool ready = false;
    // The framebuffer that was bound when DrawFrame was called; the finished picture goes there.
    GLint output = 0;
    int outputWidth = 0, outputHeight = 0;
    ScreenPasses screen;
    PipelineWarmUp warmUp;
    /// Frames until the next warm-up, counted down from a scene load; 0 when none is due. The frame
    /// after the load has let the scene's new objects start and fill their pools.
    int warmUpIn = 0;
    std::uint64_t sceneLoadedHook = 0;

    bool BuildPrograms();
    void SortCameras();
    bool FirstScreenCameraCoversAll() const;
    void FindShownTargets();
    bool Shows(const RenderTexture& target) const;
    FrameContext BaseContext();
    void DrawShadowMap(FrameContext& base, const Camera& camera);
    void DrawCamera(const FrameContext& base, Camera& camera, glm::ivec2 targetSize, bool flipped);
    void Clear(const Camera& camera);
    void WarmUp(const FrameContext& base, glm::ivec2 sceneSize);
};

// Builds the programs from a few shared sources, with the defines choosing the variant. Each
// result is stored under its id, so the order of the table does not matter. The first failure
// stops the loop and makes Initialize fail.
bool Renderer::Impl::BuildPrograms() {
    struct Variant {
        ProgramId id;
        const char* name;
        const char* defines;
        const char* vertex;
        const char* fragment;
    };
    const Variant variants[] = {
        {Lit, "lit", "", Shaders::MeshVertex, Shaders::MeshFragment},
        {LitSkinned, "lit skinned", "#define SKINNED\n", Shaders::MeshVertex, Shaders::MeshFragment},
        {LitShadowed, "lit shadowed", "#define SHADOWS\n", Shaders::MeshVertex, Shaders::MeshFragment},
        {LitSkinnedShadowed, "lit skinned shadowed", "#define SKINNED\n#define SHADOWS\n",
         Shaders::MeshVertex, Shaders::MeshFragment},
        {Depth, "depth", "#define DEPTH_ONLY\n", Shaders::MeshVertex, Shaders::MeshFragment},
        {DepthSkinned, "depth skinned", "#define DEPTH_ONLY\n#define SKINNED\n", Shaders::MeshVertex,
         Shaders::MeshFragment},
        {Outline, "outline", "#define OUTLINE\n", Shaders::MeshVertex, Shaders::MeshFragment},
        {OutlineSkinned, "outline skinned", "#define OUTLINE\n#define SKINNED\n", Shaders::MeshVertex,
         Shaders::MeshFragment},
        {Sky, "sky", "", Shaders::SkyVertex, Shaders::SkyFragment},
        {Quad, "quad", "", Shaders::QuadVertex, Shaders::QuadFragment},
        {Post, "post", "", Shaders::FullScreenVertex, Shaders::PostFragment},
        {PostBackdrop, "post backdrop", "#define BACKDROP\n", Shaders::FullScreenVertex,
         Shaders::PostFragment},
    };
    for (const auto& variant : variants) {
        if (!programs[variant.id].Build(variant.name, variant.defines, variant.vertex, variant.fragment)) {
            return false;
        }
    }
    return true;
}

void Renderer::Impl::SortCameras() {
    // Reuses the capacity reserved in Initialize, so up to 16 cameras are sorted without
    // allocating.
    cameras.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    // Stable by enabling order among equal depths, without the allocation of stable_sort.
    const auto& order = Camera::AllCameras();
    std::sort(cameras.begin(), cameras.end(), [&](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) {
            return a->depth < b->depth;
        }
        return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    });
}

// Tells whether the first camera to draw on the screen paints all of it, which spares DrawFrame a
// clear to black. Only that camera counts, as cameras are already sorted by now; with no screen
// camera the answer is false.
bool Renderer::Impl::FirstScreenCameraCoversAll() const {
    for (const Camera* camera : cameras) {
        if (camera->targetTexture == nullptr) {
            // Other clear modes leave the old colour standing, so even a full-size rect would not
            // cover it.
            bool paints = camera->clear == CameraClear::Sky || camera->clear == CameraClear::Color;
            return paints && camera->rect == glm::vec4(0, 0, 1, 1);
        }
    }
    return false;
}

void Renderer::Impl::FindShownTargets() {
    // Version 0 never counts as known, so a list passed with it is scanned again every frame.
    if (ui == shownList && uiVersion == shownVersion && uiVersion != 0) {
        return;
    }
    shownList = ui, shownVersion = uiVersion;
    shownTargets.clear();
    if (ui == nullptr) {
        return;
    }
    for (const UiBatch& batch : ui->batches) {
        // An image shown by several batches is listed once. After this scan the stored pointers
        // are only compared by Shows, not followed.
        if (batch.image != nullptr && batch.image->renderTarget &&
            std::find(shownTargets.begin(), shownTargets.end(), batch.image) == shownTargets.end()) {
            shownTargets.push_back(batch.image);
        }
    }
}

bool Renderer::Impl::Shows(const RenderTexture& target) const {
    return std::find(shownTargets.begin(), shownTargets.end(), &target) != shownTargets.end();
}

FrameContext Renderer::Impl::BaseContext() {
    FrameContext context;
    context.gl = &gl;
    context.gpu = &gpu;
    context.programs = &programs;
    Lighting::ApplySunAndFog(context);
    return context;
}

// Fills the shadow map as the sun sees it and turns shadows on in base, which the cameras then
// copy. When the target cannot be prepared, base stays as it was and the cameras draw without
// shadows.
void Renderer::Impl::DrawShadowMap(FrameContext& base, const Camera& camera) {
    const auto& quality = RenderSettings::Get().quality;
    if (!targets.PrepareShadow(quality.shadowResolution)) {
        return;
    }
    glm::mat4 lightViewProjection =
        Lighting::ShadowViewProjection(camera, quality.shadowDistance, targets.ShadowResolution());
    // A copy, so the light's matrices and stamp do not leak into the cameras' context.
    FrameContext light = base;
    light.viewProjection = lightViewProjection;
    light.frustum = Frustum(lightViewProjection);
    light.stamp = ++stamp;
    light.cullingMask = camera.cullingMask;
    targets.BindShadow();
    glViewport(0, 0, targets.ShadowResolution(), targets.ShadowResolution());
    gl.SetDepth(true, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes casters' depth back a little so lit surfaces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    meshes.DrawShadowCasters(light, light.frustum);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Maps clip space to texture space, 0.5 * v + 0.5 on each axis: -1 becomes 0 and 1 becomes 1.
    // The shaders can then look up the map without a further step.
    glm::mat4 bias{0.5f};
    bias[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1);
    base.shadows = true;
    base.shadowMatrix = bias * lightViewProjection;
    // The map goes on unit 1, and unit 0 is made active again so that a later plain bind does not
    // replace it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, targets.ShadowTexture());
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::Impl::Clear(const Camera& camera) {
    // Stencil is cleared in every mode, so a camera does not meet marks left in its area by the
    // one before.
    GLbitfield bits = GL_STENCIL_BUFFER_BIT;
    // Sky mode leaves the colour alone, because DrawCamera paints the sky later.
    if (camera.clear == CameraClear::Color) {
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                     camera.backgroundColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clear != CameraClear::Nothing) {
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    gl.SetDepth(true, true); // depth writes must be on for the depth clear to happen
    // glClear obeys the stencil mask, so a narrower one left by an earlier pass would let old bits
    // survive.
    glStencilMask(0xff);
    // glClear ignores the viewport. The scissor box set by DrawCamera keeps it inside the camera's
    // rect; without it a split-screen camera would wipe its neighbour.
    glEnable(GL_SCISSOR_TEST);
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// Draws one camera into the framebuffer the caller has bound. The rect is given in fractions of
// the target, measured from its top left corner, and one that rounds to no pixels draws nothing.
void Renderer::Impl::DrawCamera(const FrameContext& base, Camera& camera, glm::ivec2 targetSize,
                                bool flipped) {
    glm::vec4 r = camera.rect * glm::vec4(targetSize, targetSize);
    // For rect (0, 0, 1, 0.25) on a 720-row target, height is 180 and y is 720 - 0 - 180 = 540,
    // the top quarter in GL's rows. On a flipped target y is 0.
    auto x = GLint(std::lround(r.x)), width = GLint(std::lround(r.z)), height = GLint(std::lround(r.w));
    // Screens count rows from the top, GL from the bottom; a flipped target is stored top row first.
    GLint y = flipped ? GLint(std::lround(r.y)) : targetSize.y - GLint(std::lround(r.y)) - height;
    if (width <= 0 || height <= 0) {
        return;
    }
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    gl.flipped = flipped;
    Clear(camera);
    FrameContext context = base;
    context.camera = &camera;
    context.view = camera.ViewMatrix();
    context.projection = camera.ProjectionMatrix();
    if (flipped) {
        // Negates clip-space y so the top row is stored first. It also reverses triangle winding.
        // The product is made before viewProjection and the frustum, so culling and drawing agree.
        context.projection = glm::mat4(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) * context.projection;
    }
    context.viewProjection = context.projection * context.view;
    context.frustum = Frustum(context.viewProjection);
    const Transform& transform = camera.transform();
    context.position = transform.Position();
    context.right = transform.Right();
    context.up = transform.Up();
    context.forward = transform.Forward();
    context.viewportSize = {float(width), float(height)};
    context.cullingMask = camera.cullingMask;
    context.stamp = ++stamp;
    // The shadow map is fitted to the main camera's view, so cameras that draw into a texture go
    // without it.
    context.shadows = base.shadows && camera.targetTexture == nullptr;
    Lighting::ChoosePointLights(context);
    // Must come before the mesh draws and before Culled() is read, since both work from what it
    // gathers.
    meshes.Collect(context);
    stats.culledRenderers += meshes.Culled();
    meshes.DrawOpaque(context);
    if (camera.drawOutlines && RenderSettings::Get().quality.post) {
        meshes.DrawOutlines(context);
    }
    // The sky follows the opaque meshes; transparent meshes and quads come after it so that they
    // blend over it.
    if (camera.clear == CameraClear::Sky) {
        screen.DrawSky(context);
    }
    meshes.DrawTransparent(context);
    quads.Build(context);
    quads.Draw(context);
    // Lowered again so the next user of the state does not inherit the flip.
    gl.flipped = false;
}

// Runs sample draws through one-pixel viewports so the driver meets their state combinations now
// instead of in the middle of play. It relies on the scene target being prepared, and must run
// before the frame's own shadow map and cameras, whose clears remove what it leaves behind.
void Renderer::Impl::WarmUp(const FrameContext& base, glm::ivec2 sceneSize) {
    auto start = std::chrono::steady_clock::now();
    FrameContext context = base;
    if (const Camera* main = Camera::Main()) {
        context.camera = main;
        context.viewProjection = main->ProjectionMatrix() * main->ViewMatrix();
        context.position = main->transform().Position();
        PipelineWarmUp::AddQuads(context.position + main->transform().Forward());
    }
    context.viewportSize = glm::vec2(sceneSize);
    const auto& quality = RenderSettings::Get().quality;
    // PrepareShadow comes last in the test, so no map is prepared while shadows are off.
    if (quality.shadows && Lighting::SunCastsShadows() && targets.PrepareShadow(quality.shadowResolution)) {
        FrameContext light = context;
        light.stamp = ++stamp;
        targets.BindShadow();
        glViewport(0, 0, 1, 1);
        warmUp.DrawShadowCasters(light);
        context.shadows = true;
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, targets.ShadowTexture());
        glActiveTexture(GL_TEXTURE0);
    }
    // One pixel of the scene, which the frame's own drawing clears and covers right after.
    context.stamp = ++stamp;
    targets.BindScene();
    glViewport(0, 0, 1, 1);
    warmUp.DrawMeshes(context);
    if (ui != nullptr) {
        quads.DrawInterfaceApart(context, warmUp.GlyphPages(*ui), 1, 1);
    }
    auto& previews = warmUp.PreviewPictures();
    auto prepared = [&](RenderTexture& target) { return gpu.PrepareTarget(target); };
    // all_of stops at the first target that cannot be prepared, and the preview draws are then
    // left out.
    if (std::all_of(previews.begin(), previews.end(), prepared)) {
        // Previews have no shadows and a target of their own format.
        context.shadows = false;
        context.stamp = ++stamp;
        glBindFramebuffer(GL_FRAMEBUFFER, previews[0].gpuFramebuffer);
        gl.flipped = true;
        glViewport(0, 0, 1, 1);
        warmUp.DrawMeshes(context);
        gl.flipped = false;
        // The interface then shows a picture of each kind, in the window it draws into.
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(output));
        quads.DrawInterfaceApart(context, warmUp.Previews(), 1, 1);
    }
    Log::Info("renderer: warmed up with {} draws in {:.0f} ms", gl.drawCalls,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Done after logging, which needs the count; the warm-up's draws thus stay out of the frame's
    // statistics.
    gl.Reset();
    gl.drawCalls = 0;
    gl.triangles = 0;
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
    if (current == nullptr) {
        current = this;
    }
}

Renderer::~Renderer() {
    // Only a successful Initialize sets ready, so a renderer that never had a context makes no GL
    // calls here. Otherwise the context must still be current.
    if (impl_->ready) {
        // The hook holds a raw pointer to Impl, so it must be gone before Impl is freed.
        World::Get().sceneLoaded.Disconnect(impl_->sceneLoadedHook);
        for (auto& program : impl_->programs) {
            program.Release();
        }
        impl_->gpu.Release();
        impl_->targets.Release();
        impl_->quads.Release();
        impl_->screen.Release();
    }
    if (current == this) {
        current = nullptr;
    }
}

Renderer* Renderer::Current() {
    return current;
}

void Renderer::TuneAllocator() {
    // Frames free and reallocate large buffers; trimming and mmap would return them to the system
    // and fault them back in every frame.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // Blocks below 32 MiB now come from the heap, and up to 512 MiB of free memory at its top is
    // kept. Both settings hold for the whole process.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// Needs a current GL context. Without one glGetString returns null, which is treated like a wrong
// version; any minor version of 3 passes.
bool Renderer::Initialize() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr || std::strstr(version, "OpenGL ES 3") == nullptr) {
        Log::Error("renderer: needs an OpenGL ES 3 context, got '{}'", version != nullptr ? version : "none");
        return false;
    }
    if (!impl_->BuildPrograms()) {
        return false;
    }
    impl_->gpu.Initialize();
    impl_->quads.Initialize();
    impl_->screen.Initialize();
    impl_->cameras.reserve(16);
    impl_->ready = true;
    // DrawFrame counts down before it tests, so 2 means the second frame from now: 2 to 1 in the
    // first, 1 to 0 and the warm-up in the next.
    impl_->warmUpIn = 2;
    impl_->sceneLoadedHook =
        World::Get().sceneLoaded.Connect([impl = impl_.get()](Scene&) { impl->warmUpIn = 2; });
    Log::Info("renderer: {} on {}", version, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

bool Renderer::IsReady() const {
    return impl_->ready;
}

// Only the pointer is kept, so the list must outlive the frames drawn with it. The version must
// change with the content, or FindShownTargets goes on using its earlier scan.
void Renderer::SetInterface(const UiDrawList* list, std::uint64_t version) {
    impl_->ui = list;
    impl_->uiVersion = version;
}

const FrameStats& Renderer::LastFrame() const {
    return impl_->stats;
}

void Renderer::DrawFrame(int width, int height) {
    Impl& r = *impl_;
    if (!r.ready || width <= 0 || height <= 0) {
        return;
    }
    // Asked before any pass binds a framebuffer of its own, otherwise the way back to the caller's
    // target would be lost.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &r.output);
    r.outputWidth = width, r.outputHeight = height;
    r.gpu.CollectGarbage();
    r.gl.Reset();
    r.gl.drawCalls = 0;
    r.gl.triangles = 0;
    r.stats = {};
    Camera::SetScreenSize(width, height);
    const auto& quality = RenderSettings::Get().quality;
    float scale = std::clamp(quality.renderScale, 0.25f, 1.0f);
    if (quality.scenePixelBudget > 0) {
        // The scale applies to both sides, hence the root. A 1920x1080 window with a budget of
        // 460800 pixels gives sqrt(0.222) = 0.471, a scene of 905x509.
        float fits = std::sqrt(float(quality.scenePixelBudget) / (float(width) * float(height)));
        // renderScale is the upper bound, so the budget can lower the scale but not raise it. The
        // floor of 0.25 wins over the budget in very large windows.
        scale = std::clamp(fits, 0.25f, scale);
    }
    // Other counts round down to a supported one: 8 becomes 4, 3 becomes 2 and 1 turns
    // multisampling off.
    int samples = quality.msaa >= 4 ? 4 : quality.msaa >= 2 ? 2 : 0;
    // A window one pixel wide at scale 0.25 would round to 0, so each side is kept at 1 or more.
    glm::ivec2 sceneSize{std::max(1, int(std::lround(width * scale))),
                         std::max(1, int(std::lround(height * scale)))};
    r.targets.Prepare(sceneSize.x, sceneSize.y, samples);
    // Sorting must precede FirstScreenCameraCoversAll and the camera loop, just as
    // FindShownTargets must precede the Shows test in it.
    r.SortCameras();
    r.FindShownTargets();
    FrameContext base = r.BaseContext();
    if (r.warmUpIn > 0 && --r.warmUpIn == 0) {
        r.WarmUp(base, sceneSize);
    }
    Camera* main = Camera::Main();
    // Runs before the camera loop because it changes base, from which each camera's context is
    // copied.
    if (quality.shadows && Lighting::SunCastsShadows() && main != nullptr && main->targetTexture == nullptr) {
        r.DrawShadowMap(base, *main);
    }
    if (!r.FirstScreenCameraCoversAll()) {
        // What no camera covers stays black.
        r.targets.BindScene();
        glViewport(0, 0, sceneSize.x, sceneSize.y);
        glClearColor(0, 0, 0, 1);
        r.gl.SetDepth(true, true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (Camera* camera : r.cameras) {
        RenderTexture* target = camera->targetTexture;
        if (target != nullptr) {
            // A picture nobody looks at this frame is not worth its pixels: a preview behind a closed
            // screen would otherwise cost as much as a second scene.
            if (!r.Shows(*target) || !r.gpu.PrepareTarget(*target)) {
                // Skipped cameras are not counted in the statistics either.
                continue;
            }
            glBindFramebuffer(GL_FRAMEBUFFER, target->gpuFramebuffer);
            r.DrawCamera(base, *camera, {target->Width(), target->Height()}, true);
        } else {
            r.targets.BindScene();
            r.DrawCamera(base, *camera, sceneSize, false);
        }
        ++r.stats.cameras;
    }
    // The scene must be resolved before DrawPost reads it. The interface follows at the full
    // window size, so a lower render scale does not soften its text.
    r.targets.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(r.output));
    r.screen.DrawPost(r.gl, r.programs[Post], r.programs[PostBackdrop], r.targets, GLuint(r.output), width,
                      height);
    glViewport(0, 0, width, height);
    if (r.ui != nullptr) {
        r.quads.DrawInterface(base, *r.ui, r.uiVersion, width, height);
    }
    // Lines and billboards last for one drawn frame, and by now every camera has had its turn with
    // them. The early return above leaves them queued.
    DebugLines::Clear();
    Billboards::Clear();
    // Read after the interface is drawn, so its draws are included.
    r.stats.drawCalls = r.gl.drawCalls;
    r.stats.triangles = r.gl.triangles;
}

// Copies the last drawn frame into out, top row first and opaque. Call it before the window's
// buffers are swapped, since their content is undefined afterwards. It returns false until a frame
// has been drawn.
bool Renderer::ReadFrame(Image& out) const {
    const Impl& r = *impl_;
    if (!r.ready || r.outputWidth <= 0) {
        return false;
    }
    int width = r.outputWidth, height = r.outputHeight;
    out.Resize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(r.output));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.Pixels().data());
    // GL hands rows bottom first.
    std::size_t row = std::size_t(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = out.Pixels().data() + row * y;
        std::uint8_t* bottom = out.Pixels().data() + row * (height - 1 - y);
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    // Blending can leave any alpha in the framebuffer, which would make parts of a saved picture
    // see-through.
    for (std::size_t i = 3; i < out.Pixels().size(); i += 4) {
        out.Pixels()[i] = 255;
    }
    out.MarkChanged();
    return true;
}

// A failed read stops here, so no file is created or overwritten.
bool Renderer::SaveFrame(const std::string& path) const {
    Image image;
    return ReadFrame(image) && PngWriter::Write(image, path);
}

} // namespace engine
