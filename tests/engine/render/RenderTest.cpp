/*
 * Draws whole frames through the Renderer into an offscreen GL context and checks the pixels read
 * back, the counts of the last frame and the C++ allocations made. A test builds objects in the
 * global World, adjusts the global RenderSettings, calls Draw and then samples the fixture's frame
 * with Pixel. Several tests draw the same scene in two ways and compare the pictures, so they copy
 * the first one before drawing again. The replaced operators new and delete serve the steady-frame
 * test, which reads their counter around a few frames.
 */
#include "OffscreenGl.h"
#include "TestMeshes.h"

#include "engine/core/Log.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

using namespace engine;

// Counts C++ allocations, so a test can prove that a steady frame makes none. Every form of new and
// delete is replaced, so that libraries mixing them (the shader compiler does) stay matched.
namespace {
// Atomic because any thread may call new. It is initialised at compile time, so it is ready for
// allocations made by static constructors before main.
std::atomic<long> allocations{0};

// Returns null on failure and leaves it to the caller to throw or pass it on. Memory taken
// straight from malloc by C code does not pass through here and is not counted.
void* Allocate(std::size_t size, std::size_t alignment) {
    ++allocations;
    // malloc may answer a request for 0 bytes with null, which the throwing forms would take for a
    // failure.
    size = size == 0 ? 1 : size;
    // Callers without an alignment pass 0 and get malloc. aligned_alloc is given a multiple of the
    // alignment: 100 bytes at 64 become 163 / 64 * 64 = 128.
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    return p;
}
} // namespace

// Both halves use malloc and free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = Allocate(size, 0)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Goes through the single-object form, so an array counts as one allocation and throws in the
    // same way.
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = Allocate(size, std::size_t(alignment))) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The nothrow forms report failure by returning null, so the result passes through unchecked.
    return Allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, std::size_t(alignment));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    // free finds the size by itself, so the sized forms ignore theirs.
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    // free also takes memory from aligned_alloc, so every delete can release what any new
    // returned.
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

// The GL driver keeps a few allocations to the end of the process; they are not the renderer's.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this function by its C name when it is linked in. Each line names a
    // pattern, and a leak with a matching module or function in its stack is not reported.
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libglapi.so\n";
}

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

// Gives each test its own GL context and renderer plus default settings. The world and the
// settings are global, so SetUp resets them even if an earlier test left changes behind.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::SetEchoToStderr(false);
        RenderSettings::Get() = RenderSettings{};
        gl = std::make_unique<OffscreenGl>(Width, Height);
        if (!gl->Ok()) {
            // Returns from SetUp, so the test body does not run and the renderer stays null.
            // TearDown still runs and copes with that.
            GTEST_SKIP() << "no OpenGL ES 3 context can be made here";
        }
        renderer = std::make_unique<Renderer>();
        ASSERT_TRUE(renderer->Initialize());
    }
    void TearDown() override {
        // The order matters: components go while the renderer still exists, and the renderer goes
        // while its GL context is still current, since GL objects cannot be deleted without one.
        World::Reset();
        renderer.reset();
        gl.reset();
    }

    // Binds the offscreen framebuffer, draws, then reads the result into the member frame. The
    // returned reference is to that member, so the next Draw overwrites it; callers that compare
    // two pictures copy the pixels.
    const Image& Draw() {
        gl->Bind();
        renderer->DrawFrame(Width, Height);
        EXPECT_TRUE(renderer->ReadFrame(frame));
        return frame;
    }
    // Reads the frame of the last Draw, which must have happened. Rows start at the top with four
    // bytes a pixel, so (120, 65) begins at (65 * 1280 + 120) * 4 = 333,280. Points outside the
    // picture give the nearest edge pixel, and alpha is dropped.
    glm::vec3 Pixel(glm::vec2 at) const {
        int x = std::clamp(int(at.x), 0, frame.Width() - 1), y = std::clamp(int(at.y), 0, frame.Height() - 1);
        const std::uint8_t* p = frame.Pixels().data() + (std::size_t(y) * frame.Width() + x) * 4;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }

    MeshRenderer& AddMesh(const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 position,
                          std::shared_ptr<Material> material) {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        // This local hides the fixture's member of the same name, so the lines below set up the
        // component and not the Renderer.
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
    Camera& AddCamera(const char* name, glm::vec3 position, glm::vec3 euler) {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
    Light& AddSun(glm::vec3 euler) {
        auto& object = GameObject::Create("Sun");
        object.transform().SetEulerAngles(euler);
        auto& sun = object.AddComponent<Light>();
        sun.type = LightType::Directional;
        sun.color = {1.0f, 0.9f, 0.75f};
        sun.intensity = 0.85f;
        return sun;
    }

    std::unique_ptr<OffscreenGl> gl;
    std::unique_ptr<Renderer> renderer;
    Image frame;
};

/// A soft round spot: blob shadows and glyph-like coverage.
std::unique_ptr<Image> Spot(int size) {
    auto image = std::make_unique<Image>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance of the pixel's centre from the middle, 0 there and 1 at the edge. For size
            // 64, pixel (32, 32) gives 0.022 and alpha 249; corner pixels exceed 1 and clamp to
            // alpha 0.
            float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(size) - 0.5f) * 2;
            std::uint8_t* p = image->Pixels().data() + (std::size_t(y) * size + x) * 4;
            // White everywhere, even where alpha is 0, so that tinting and filtering bring no dark
            // rim into the soft edge.
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(glm::clamp(1.0f - d, 0.0f, 1.0f) * 255);
        }
    }
    return image;
}

// Appends one quad and one batch; rect and clip both hold x, y, width and height. Colours are
// packed as alpha, blue, green, red from the top byte down. The default clip is far larger than
// the screen, and a null image leaves the plain colour.
void AddRect(UiDrawList& list, glm::vec4 rect, std::uint32_t rgba, const Image* image = nullptr,
             bool mask = false, glm::ivec4 clip = {0, 0, 1 << 30, 1 << 30}) {
    // Taken before the vertices are added. Indices count from the start of the whole list, not of
    // the batch, so several rectangles can share one list.
    auto base = std::uint32_t(list.vertices.size());
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
    list.vertices.insert(
        list.vertices.end(),
        {{x0, y0, 0, 0, rgba}, {x1, y0, 1, 0, rgba}, {x1, y1, 1, 1, rgba}, {x0, y1, 0, 1, rgba}});
    auto first = std::uint32_t(list.indices.size());
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.batches.push_back({image, first, 6, clip.x, clip.y, clip.z, clip.w, mask});
}

std::shared_ptr<Material> Plain(glm::vec4 color) {
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    return material;
}

// Green and blue must each exceed red by more than 0.12. The bar's colour (0.1, 0.65, 0.6) passes;
// the ground's (0.42, 0.46, 0.28) does not.
bool Teal(glm::vec3 c) {
    return c.g > c.r + 0.12f && c.b > c.r + 0.12f;
}

} // namespace

TEST_F(RenderTest, DrawsALitFoggySceneWithSkinSpritesLinesAndInterface) {
    auto& settings = RenderSettings::Get();
    settings.quality.shadows = true;
    settings.quality.msaa = 4;
    AddSun({42, -35, 0}).castShadows = true;

    auto& camera = AddCamera("Camera", {0, 1.7f, -6}, {8, 0, 0});
    camera.gameObject().tag = "MainCamera";
    camera.farClip = 300;
    // Leaves out layer 8, where the weapon lives, so that only the overlay camera draws it.
    camera.cullingMask = ~(1u << 8);

    AddMesh("Ground", testmesh::Ground(600, {0.42f, 0.46f, 0.28f, 1}), {0, 0, 0}, Plain(glm::vec4(1)));
    const glm::vec4 crateColors[] = {
        {0.62f, 0.44f, 0.26f, 1}, {0.50f, 0.52f, 0.56f, 1}, {0.70f, 0.60f, 0.38f, 1}};
    for (int i = 0; i < 14; ++i) {
        float z = 4 + i * 9.0f;
        float x = (i % 2 ? 4.5f : -4.5f) + float(i % 3);
        // Half the height sets the centre, so each crate stands on the ground: for i = 2 the
        // height is 4 and the centre is at 2.
        AddMesh("Crate", testmesh::Box({2, 2 + float(i % 3), 2}, crateColors[i % 3]),
                {x, 1 + 0.5f * float(i % 3), z}, Plain(glm::vec4(1)));
    }
    auto& selected = AddMesh("Selected", testmesh::Box({1, 1, 1}, {0.85f, 0.12f, 0.1f, 1}), {-1.5f, 0.5f, 2},
                             Plain(glm::vec4(1)));
    selected.outlined = true;

    auto& lamp = GameObject::Create("Lamp");
    lamp.transform().SetPosition({0.2f, 1.0f, 1.2f});
    auto& point = lamp.AddComponent<Light>();
    point.color = {1.0f, 0.55f, 0.2f};
    point.intensity = 1.6f;
    point.range = 4;

    // The bar bends 50 degrees at its middle joint, posed by hand as an animator would.
    const glm::vec3 barPosition{1.6f, 0, 2};
    // One matrix a joint. The second, read from right to left, moves the joint at height 1 to the
    // origin, turns by 50 degrees and moves it back, so the bend happens at the joint and not at
    // the bar's foot.
    std::vector<glm::mat4> pose = {glm::mat4(1),
                                   glm::translate(glm::mat4(1), glm::vec3(0, 1, 0)) *
                                       glm::rotate(glm::mat4(1), glm::radians(50.0f), glm::vec3(0, 0, 1)) *
                                       glm::translate(glm::mat4(1), glm::vec3(0, -1, 0))};
    auto& barObject = GameObject::Create("Bar");
    barObject.transform().SetPosition(barPosition);
    auto& bar = barObject.AddComponent<SkinnedMeshRenderer>();
    bar.mesh = testmesh::SkinnedBar(2, 8, {0.1f, 0.65f, 0.6f, 1});
    bar.SetSharedMaterial(Plain(glm::vec4(1)));
    // The component holds only a pointer to the vector, so pose has to live until the frame is
    // drawn.
    bar.joints = &pose;
    DebugLines::AddBox(bar.WorldBounds().min, bar.WorldBounds().max, {1, 1, 0, 0.6f});

    auto spot = Spot(64);
    auto addSprite = [&](const char* name, glm::vec3 position, glm::vec2 size,
                         glm::vec4 color) -> SpriteRenderer& {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.size = size;
        sprite.color = color;
        return sprite;
    };
    // Lies 2 cm above the ground, so the two surfaces do not fight for the same depth; the turn by
    // 90 degrees below lays it flat.
    auto& blob = addSprite("Blob", barPosition + glm::vec3(0, 0.02f, 0), {1.4f, 1.4f}, {0, 0, 0, 0.6f});
    blob.image = spot.get();
    blob.facing = SpriteFacing::Transform;
    blob.transform().SetEulerAngles({90, 0, 0});
    auto& spark = addSprite("Spark", {-1.5f, 1.6f, 2}, {0.6f, 0.6f}, {1, 0.8f, 0.3f, 1});
    spark.image = spot.get();
    spark.blend = BlendMode::Additive;
    addSprite("HealthBack", barPosition + glm::vec3(0, 2.4f, 0), {1, 0.12f}, {0.3f, 0.05f, 0.05f, 0.9f});
    auto& fill = addSprite("HealthFill", barPosition + glm::vec3(-0.5f, 2.4f, 0), {0.65f, 0.12f},
                           {0.2f, 0.9f, 0.2f, 1});
    // The pivot at the left end pins the fill to the plate's left edge, 0.5 m from its middle, so
    // a width of 0.65 covers 65% of it. Both lie in the same plane, and the higher sorting order
    // puts the fill on top.
    fill.pivot = {0, 0.5f};
    fill.sortingOrder = 1;

    auto& tracerObject = GameObject::Create("Tracer");
    auto& tracer = tracerObject.AddComponent<LineRenderer>();
    tracer.positions = {{-0.8f, 1.3f, -3}, {3, 1.1f, 30}};
    tracer.startWidth = tracer.endWidth = 0.05f;
    tracer.startColor = {1, 0.95f, 0.6f, 1};
    tracer.endColor = {1, 0.8f, 0.3f, 0};

    auto& label = GameObject::Create("Label");
    label.transform().SetPosition({-2.0f, 1.5f, 2});
    auto& plate = label.AddComponent<WorldUiRenderer>();
    AddRect(plate.list, {0, 0, 100, 28}, 0xd0201810);
    AddRect(plate.list, {6, 4, 20, 20}, 0xff40c0ff, spot.get(), true);

    // The first-person weapon: its own layer, camera and depth clear.
    auto& overlay = AddCamera("WeaponCamera", {0, 1.7f, -6}, {8, 0, 0});
    overlay.depth = 1;
    // Drawn after the main camera because of its higher depth. Keeping the colours but clearing
    // the depth lets the weapon cover scenery that is nearer to the eye.
    overlay.clear = CameraClear::DepthOnly;
    overlay.cullingMask = 1u << 8;
    overlay.fieldOfView = 50;
    auto& weapon = AddMesh("Weapon", testmesh::Box({0.08f, 0.1f, 0.6f}, {0.42f, 0.4f, 0.38f, 1}), {0, 0, 0},
                           Plain(glm::vec4(1)));
    weapon.gameObject().layer = 8;
    weapon.transform().SetParent(&overlay.transform(), false);
    // Set after parenting, so it is relative to the camera: a little to the right, below the
    // middle and 0.75 m ahead.
    weapon.transform().SetLocalPosition({0.25f, -0.22f, 0.75f});

    UiDrawList ui;
    auto glyph = Spot(32);
    AddRect(ui, {20, 20, 320, 90}, 0xcc201a18);
    AddRect(ui, {40, 40, 160, 50}, 0xff1e7bf0);
    AddRect(ui, {215, 40, 50, 50}, 0xffffffff, glyph.get(), true);
    // The clip is 40 wide and the rectangle 100, so only x from 280 to 320 may show.
    AddRect(ui, {280, 40, 100, 50}, 0xff30d0f0, nullptr, false, {280, 40, 40, 50});
    renderer->SetInterface(&ui);

    Draw();
    const std::string path = std::string(GRIM_BINARY_DIR) + "/render_scene.png";
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(PngWriter::Write(frame, path));

    const auto& stats = renderer->LastFrame();
    EXPECT_EQ(stats.cameras, 2);
    EXPECT_GT(stats.drawCalls, 20);
    EXPECT_GT(stats.triangles, 300);

    glm::vec3 sky = Pixel({640, 4});
    EXPECT_GT(sky.b, sky.r + 0.1f) << "sky at the top";
    // The box is 1 m wide around z = 2, so z = 1.5 is the middle of the face turned to the camera.
    glm::vec3 red = Pixel(glm::vec2(camera.WorldToScreenPoint({-1.5f, 0.5f, 1.5f})));
    EXPECT_GT(red.r, red.g + 0.2f) << "the selected box where the camera maths puts it";
    glm::vec3 edge = camera.WorldToScreenPoint({-1.5f, 1.0f, 2.5f}); // the far top edge, seen from above
    // Screen y grows downwards, so 2 pixels less is just outside the box, where only the outline
    // can be.
    glm::vec3 outline = Pixel({edge.x, edge.y - 2});
    EXPECT_TRUE(outline.r > 0.8f && outline.g > 0.35f && outline.g < 0.75f && outline.b < 0.35f)
        << "the selection outline above the box: " << outline.r << " " << outline.g << " " << outline.b;
    // The same matrix the bar is skinned with, applied by hand: (0, 1.9, 0) goes to about (-0.69,
    // 1.58, 0) before the bar's position is added.
    glm::vec3 bentTip = glm::vec3(pose[1] * glm::vec4(0, 1.9f, 0, 1)) + barPosition;
    EXPECT_TRUE(Teal(Pixel(glm::vec2(camera.WorldToScreenPoint(bentTip))))) << "the bent bar's top";
    EXPECT_FALSE(Teal(Pixel(glm::vec2(camera.WorldToScreenPoint(barPosition + glm::vec3(0, 1.9f, 0))))))
        << "the unbent top is empty";
    glm::vec3 accent = Pixel({120, 65});
    // The opaque colour 0xff1e7bf0 read back byte by byte: red f0 = 240, green 7b = 123, blue 1e =
    // 30. A change here would mean that the scene's lighting or grading reached the interface.
    EXPECT_NEAR(accent.r, 240 / 255.0f, 0.02f);
    EXPECT_NEAR(accent.g, 123 / 255.0f, 0.02f);
    EXPECT_NEAR(accent.b, 30 / 255.0f, 0.02f);
    glm::vec3 clipped = Pixel({330, 65});
    // x = 330 lies in the rectangle but past its clip at 320. Its own green is 208 / 255 = 0.82,
    // so a value under 0.5 means that the dark panel behind shows.
    EXPECT_LT(clipped.g, 0.5f) << "the clipped part of the batch is not drawn";
    glm::vec3 gun = Pixel(glm::vec2(overlay.WorldToScreenPoint(weapon.transform().Position())));
    // The weapon's green and blue differ by 0.02 and the ground's by 0.18, so the limit tells them
    // apart whatever the brightness.
    EXPECT_LT(std::abs(gun.g - gun.b), 0.06f) << "the grey weapon over the green ground";
}

TEST_F(RenderTest, CullsByFrustumAndLayerAndCountsTheFrame) {
    auto& camera = AddCamera("Camera", {0, 1, 0}, {0, 0, 0});
    // A plain colour instead of the sky keeps the sky's draw out of the exact counts below.
    camera.clear = CameraClear::Color;
    camera.cullingMask = ~(1u << 3);
    for (int i = 0; i < 6; ++i) {
        AddMesh("Behind", testmesh::Box({1, 1, 1}, glm::vec4(1)), {float(i) - 3, 1, -5}, Plain(glm::vec4(1)));
    }
    auto shared = Plain(glm::vec4(1));
    for (int i = 0; i < 3; ++i) {
        AddMesh("Ahead", testmesh::Box({1, 1, 1}, glm::vec4(1)), {float(i) * 2 - 2, 1, 6}, shared);
    }
    // Stands in view but on the layer the camera leaves out. The count of 6 below shows that
    // renderers skipped by layer are not reported as culled.
    AddMesh("Hidden", testmesh::Box({1, 1, 1}, glm::vec4(1)), {0, 3, 6}, shared).gameObject().layer = 3;
    Draw();
    const auto& stats = renderer->LastFrame();
    EXPECT_EQ(stats.culledRenderers, 6);
    EXPECT_EQ(stats.triangles, 3 * 12) << "three boxes; the ungraded picture is copied, not drawn";
    EXPECT_EQ(stats.drawCalls, 3);
}

TEST_F(RenderTest, AMeshSmallInTheViewDrawsItsCoarserLevel) {
    auto& camera = AddCamera("Camera", {0, 1, 0}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    auto ball = testmesh::TwoToneBall(32, 48, {1, 0, 0, 1}, {0, 0, 1, 1});
    const Mesh::DetailStep steps[] = {{0.3f, 0.5f, 0.02f}, {0.15f, 0.25f, 0.05f}};
    ball->BuildDetailLevels(steps);
    ASSERT_EQ(ball->detailLevels.size(), 2u);
    // Triangles of the full mesh, then of each level, indexed by the level a case expects.
    const std::int64_t counts[] = {std::int64_t(ball->TriangleCount()),
                                   std::int64_t(ball->detailLevels[0].indices.size() / 3),
                                   std::int64_t(ball->detailLevels[1].indices.size() / 3)};
    auto& drawn = AddMesh("Ball", ball, {0, 1, 5}, Plain(glm::vec4(1)));
    // The ball's box reaches sqrt(3) from its centre: in a 60 degree view it spans 3 / distance of the
    // view's height, so the first level starts at 10 m and the second at 20 m.
    struct Case {
        float distance;
        float fieldOfView;
        int level;
    };
    // A narrow view enlarges the ball: at 25 m the 60 degree view gives 3 / 25 = 0.12 and the last
    // level, but 20 degrees give 1.732 / (25 * tan(10°)) = 0.39 and the full mesh. Distance alone
    // does not decide.
    for (Case c : {Case{8, 60, 0}, Case{12, 60, 1}, Case{25, 60, 2}, Case{25, 20, 0}}) {
        drawn.transform().SetPosition({0, 1, c.distance});
        camera.fieldOfView = c.fieldOfView;
        Draw();
        EXPECT_EQ(renderer->LastFrame().triangles, counts[c.level])
            << c.distance << " m away in a " << c.fieldOfView << " degree view";
    }
}

TEST_F(RenderTest, ALargeStaticMeshDrawsOnlyTheRunsInViewAndLooksTheSame) {
    auto& camera = AddCamera("Camera", {0, 1, 0}, {0, 0, 0});
    camera.clear = CameraClear::Color;
    // 100 boxes behind the camera, then 100 ahead of it, in one mesh of 2,400 triangles.
    auto box = testmesh::Box({0.5f, 0.5f, 0.5f}, {0.8f, 0.7f, 0.6f, 1});
    std::vector<glm::vec3> places;
    for (int i = 0; i < 200; ++i) {
        // Boxes of 0.5 stand at least 0.6 apart, so none overlap and the order of drawing cannot
        // change the picture. The first 100 lie at z = -6 and -5, the rest at 8 and 9, so
        // neighbours in the index list are neighbours in space.
        places.push_back(
            {float(i % 10) - 4.5f, float(i / 10 % 5) * 0.6f, (i < 100 ? -6.0f : 6.0f) + float(i / 50)});
    }
    std::vector<Mesh::Part> parts;
    for (glm::vec3 at : places) {
        parts.push_back({box.get(), glm::translate(glm::mat4(1), at)});
    }
    auto material = Plain(glm::vec4(1));
    auto& scenery = AddMesh("Scenery", Mesh::Combine(parts), {0, 0, 0}, material);
    // Copied into a vector of its own, as the second Draw refills the frame.
    std::vector<std::uint8_t> whole = Draw().Pixels();
    const auto& stats = renderer->LastFrame();
    // The boxes ahead make 1,200 triangles. The limit of 1,500 leaves room for 300 more from runs
    // that hold boxes of both groups.
    EXPECT_LT(stats.triangles, 2400 - 900) << "the runs behind the camera are skipped";
    EXPECT_GE(stats.triangles, 1200);
    EXPECT_EQ(stats.drawCalls, 1) << "the visible runs are next to each other";

    // The same boxes one renderer each, too small to be cut: the very same pixels.
    scenery.gameObject().SetActive(false);
    // The merged mesh is switched off before this, so the comparison sees the single boxes alone.
    // The same mesh and material are used, and moving a box by its transform has to land on the
    // same pixels as baking the move into the vertices.
    for (glm::vec3 at : places) {
        AddMesh("Box", box, at, material);
    }
    Draw();
    EXPECT_TRUE(whole == frame.Pixels());
}

TEST_F(RenderTest, EachDrawGetsOnlyThePointLightsThatReachItAndLooksTheSame) {
    // Fog would mix its own colour into the red and blue compared below.
    RenderSettings::Get().fogMode = FogMode::Off;
    auto& camera = AddCamera("Camera", {0, 6, -4}, {35, 0, 0});
    camera.clear = CameraClear::Color;
    // With a range of 4 no two lamps light the same point: the closest pair stands 8.5 m apart.
    const struct {
        glm::vec3 at;
        glm::vec3 color;
    } lamps[] = {
        {{-6, 1.2f, 8}, {1, 0.1f, 0.1f}}, {{0, 1.2f, 14}, {0.1f, 1, 0.1f}}, {{6, 1.2f, 8}, {0.1f, 0.1f, 1}}};
    for (const auto& lamp : lamps) {
        auto& object = GameObject::Create("Lamp");
        object.transform().SetPosition(lamp.at);
        auto& light = object.AddComponent<Light>();
        light.color = lamp.color;
        light.intensity = 2;
        light.range = 4;
    }
    // A field of 300 boxes (3,600 triangles, so cut into runs), most of them beyond every lamp's reach.
    auto box = testmesh::Box({0.8f, 0.8f, 0.8f}, {0.8f, 0.8f, 0.8f, 1});
    std::vector<glm::vec3> places;
    for (int i = 0; i < 300; ++i) {
        // Twenty columns 1 m apart and fifteen rows 1.2 m apart; boxes of 0.8 leave gaps, so
        // nothing overlaps.
        places.push_back({float(i % 20) - 9.5f, 0.4f, 4 + float(i / 20) * 1.2f});
    }
    auto material = Plain(glm::vec4(1));
    std::vector<Mesh::Part> parts;
    for (glm::vec3 at : places) {
        parts.push_back({box.get(), glm::translate(glm::mat4(1), at)});
    }
    auto& field = AddMesh("Field", Mesh::Combine(parts), {0, 0, 0}, material);
    std::vector<std::uint8_t> runs = Draw().Pixels();
    // The middle of a box's top face, about 1 m from the red lamp; the blue sample mirrors it on
    // the other side.
    glm::vec3 red = Pixel(glm::vec2(camera.WorldToScreenPoint({-6.5f, 0.8f, 8.8f})));
    glm::vec3 blue = Pixel(glm::vec2(camera.WorldToScreenPoint({6.5f, 0.8f, 8.8f})));
    EXPECT_GT(red.r, red.b + 0.2f) << "under the red lamp";
    EXPECT_GT(blue.b, blue.r + 0.2f) << "under the blue lamp";

    // Reference: four meshes small enough to be drawn whole, each strewn over the whole field, so every
    // lamp reaches each of them and every pixel is shaded with every light.
    field.gameObject().SetActive(false);
    std::vector<Mesh::Part> strewn[4];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Deals the boxes out in turn. As 20 is a multiple of 4, group 0 gets columns 0, 4, 8, 12
        // and 16 of every row, so each group spans the field with 75 boxes, or 900 triangles.
        strewn[i % 4].push_back(parts[i]);
    }
    std::vector<GameObject*> whole;
    for (auto& group : strewn) {
        whole.push_back(&AddMesh("Whole", Mesh::Combine(group), {0, 0, 0}, material).gameObject());
    }
    EXPECT_TRUE(runs == Draw().Pixels()) << "runs of the large mesh, each with its own lights";

    // The reference meshes are hidden before the single boxes appear in the same places.
    for (GameObject* object : whole) {
        object->SetActive(false);
    }
    for (glm::vec3 at : places) {
        AddMesh("Box", box, at, material);
    }
    EXPECT_TRUE(runs == Draw().Pixels()) << "one box a draw, each with its own lights";
}

TEST_F(RenderTest, PostEffectsGradeAndBlurTheWholePicture) {
    AddSun({40, 20, 0});
    AddCamera("Camera", {0, 1.7f, -4}, {10, 0, 0});
    AddMesh("Ground", testmesh::Ground(300, {0.45f, 0.5f, 0.3f, 1}), {0, 0, 0}, Plain(glm::vec4(1)));
    for (int i = 0; i < 8; ++i) {
        AddMesh("Post", testmesh::Box({0.4f, 3, 0.4f}, {0.9f, 0.9f, 0.9f, 1}), {float(i) - 4, 1.5f, 3},
                Plain(glm::vec4(1)));
    }
    // Averages every fourth pixel both ways, 320 * 180 samples, of whatever the last Draw left in
    // the frame. The sum is in double so that many small terms do not lose precision.
    auto mean = [&] {
        glm::dvec3 sum{0};
        for (int y = 0; y < Height; y += 4) {
            for (int x = 0; x < Width; x += 4) {
                sum += glm::dvec3(Pixel({x, y}));
            }
        }
        return glm::vec3(sum / double((Width / 4) * (Height / 4)));
    };
    // How much neighbouring pixels differ along a row through the posts: blur lowers it.
    auto detail = [&] {
        float sum = 0;
        for (int x = 1; x < Width; ++x) {
            sum += glm::length(Pixel({x, 330}) - Pixel({x - 1, 330}));
        }
        return sum;
    };
    // The reference uses the default settings from SetUp, so each case differs from it only by
    // what its own function sets.
    Draw();
    const glm::vec3 plain = mean();
    const float plainDetail = detail();
    auto& settings = RenderSettings::Get();
    struct Case {
        const char* what;
        void (*set)(RenderSettings&);
        // The tests on colour compare ratios of two channels, so a picture that is merely brighter
        // or darker does not pass. The case with post effects off also sets the backdrop, which
        // must then have no effect, down to an equal sum of detail.
        bool (*holds)(glm::vec3 graded, glm::vec3 plain, float detail, float plainDetail);
    };
    const Case cases[] = {
        {"warm white balance", [](RenderSettings& s) { s.whiteBalanceTemperature = 100; },
         [](glm::vec3 g, glm::vec3 p, float, float) { return g.r / g.b > p.r / p.b * 1.1f; }},
        {"magenta tint", [](RenderSettings& s) { s.whiteBalanceTint = 100; },
         [](glm::vec3 g, glm::vec3 p, float, float) { return g.g / g.r < p.g / p.r * 0.95f; }},
        {"menu backdrop", [](RenderSettings& s) { s.backdropWeight = 1; },
         [](glm::vec3 g, glm::vec3 p, float d, float pd) { return g.g < p.g * 0.75f && d < pd * 0.6f; }},
        {"post effects off", [](RenderSettings& s) { s.backdropWeight = 1, s.quality.post = false; },
         [](glm::vec3 g, glm::vec3 p, float d, float pd) { return glm::length(g - p) < 0.002f && d == pd; }},
        {"half render scale", [](RenderSettings& s) { s.quality.renderScale = 0.5f; },
         [](glm::vec3 g, glm::vec3 p, float, float) { return glm::length(g - p) < 0.02f; }},
    };
    for (const auto& c : cases) {
        // Assigns through the reference to the global settings, which drops the previous case's
        // change.
        settings = RenderSettings{};
        c.set(settings);
        Draw();
        // At half the render scale the scene is drawn smaller, yet the frame read back keeps the
        // window's size.
        EXPECT_EQ(frame.Width(), Width) << c.what;
        glm::vec3 graded = mean();
        EXPECT_TRUE(c.holds(graded, plain, detail(), plainDetail))
            << c.what << ": mean " << graded.r << " " << graded.g << " " << graded.b << " against " << plain.r
            << " " << plain.g << " " << plain.b << ", detail " << detail() << " against " << plainDetail;
    }
}

TEST_F(RenderTest, APixelBudgetLowersTheRenderScaleButNeverRaisesIt) {
    AddSun({40, 20, 0});
    AddCamera("Camera", {0, 1.7f, -4}, {10, 0, 0});
    for (int i = 0; i < 8; ++i) {
        AddMesh("Post", testmesh::Box({0.3f, 3, 0.3f}, {0.9f, 0.9f, 0.9f, 1}), {float(i) * 0.7f - 3, 1.5f, 3},
                Plain(glm::vec4(1)));
    }
    // Draws with the given scale and budget and returns one row of pixels through the posts, where
    // a lower resolution shows at the vertical edges.
    auto drawRow = [&](float scale, int budget) {
        auto& quality = RenderSettings::Get().quality;
        quality.renderScale = scale;
        quality.scenePixelBudget = budget;
        Draw();
        std::vector<glm::vec3> row;
        for (int x = 0; x < Width; ++x) {
            row.push_back(Pixel({x, 330}));
        }
        return row;
    };
    auto differs = [](const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
        float most = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            most = std::max(most, glm::length(a[i] - b[i]));
        }
        // Goes by the largest difference, not the mean, since only the few pixels at the edges
        // change.
        return most > 0.01f;
    };
    // A budget of 0 sets no limit, so these two rows depend on the scale alone.
    const auto full = drawRow(1, 0), half = drawRow(0.5f, 0);
    ASSERT_TRUE(differs(full, half)) << "half the scale must show in the posts' edges";
    struct Case {
        float scale;
        int budget;
        const std::vector<glm::vec3>& expect;
    };
    // A quarter of the pixels is 640 * 360, half the size each way, so the first case must match
    // half. The other two have pixels to spare and must keep the scale they asked for.
    const Case cases[] = {
        {1, Width * Height / 4, half}, {1, Width * Height * 4, full}, {0.5f, Width * Height, half}};
    for (const auto& c : cases) {
        EXPECT_FALSE(differs(drawRow(c.scale, c.budget), c.expect))
            << "scale " << c.scale << " budget " << c.budget;
    }
}

TEST_F(RenderTest, TheInterfaceIsUploadedAgainOnlyForANewVersion) {
    AddCamera("Camera", {0, 1, 0}, {0, 0, 0}).clear = CameraClear::Color;
    UiDrawList ui;
    AddRect(ui, {0, 0, 100, 100}, 0xff0000ff);
    struct Case {
        std::uint64_t version;
        std::uint32_t rgba;
        glm::vec3 expect;
    };
    // The second case changes the vertices but not the version, so the old red stays on screen.
    // Version 0 stands apart: it uploads every time, as the last two cases show by passing it
    // twice with different colours.
    const Case cases[] = {{1, 0xff0000ff, {1, 0, 0}},
                          {1, 0xff00ff00, {1, 0, 0}},
                          {2, 0xff00ff00, {0, 1, 0}},
                          {0, 0xffff0000, {0, 0, 1}},
                          {0, 0xff00ff00, {0, 1, 0}}};
    for (const auto& c : cases) {
        // Changes the list in place. A caller that passes versions has to raise the number after
        // each such edit or the change stays invisible.
        for (auto& vertex : ui.vertices) {
            vertex.rgba = c.rgba;
        }
        renderer->SetInterface(&ui, c.version);
        Draw();
        EXPECT_LT(glm::length(Pixel({50, 50}) - c.expect), 0.01f)
            << "version " << c.version << " colour " << c.rgba;
    }
}

TEST_F(RenderTest, BillboardsLastOneFrame) {
    AddCamera("Camera", {0, 1, -5}, {0, 0, 0}).clear = CameraClear::Color;
    // Starts the frame the quad belongs to. Added before the step, it would be cleared again and
    // nothing would be drawn.
    World::Get().Step(1.0 / 60);
    Billboards::Add(
        {.blend = BlendMode::Alpha, .position = {0, 1, 0}, .size = {2, 2}, .color = {1, 0, 0, 1}});
    Draw();
    EXPECT_GT(Pixel({640, 360}).r, 0.9f);
    Billboards::Add({.position = {0, 1, 0}, .size = {2, 2}});
    World::Get().Step(2.0 / 60);
    EXPECT_TRUE(Billboards::Quads().empty()) << "a new frame starts empty, drawn or not";
}

TEST_F(RenderTest, TheFrameAfterASceneLoadBringsInactiveMeshesAndPicturesUpWithoutAMark) {
    AddSun({45, 30, 0});
    AddCamera("Camera", {0, 1, -5}, {0, 0, 0}).clear = CameraClear::Color;
    AddMesh("Shown", testmesh::Box({1, 1, 1}, {0.6f, 0.5f, 0.4f, 1}), {0, 1, 0}, Plain(glm::vec4(1)));
    Draw();
    Draw();
    // A copy, since the comparison comes two draws later.
    std::vector<std::uint8_t> before = frame.Pixels();
    // A scene whose blast model waits in its pool, textured and additive as effects are.
    auto picture = Spot(16);
    picture->mipmaps = true;
    auto glow = Plain(glm::vec4(1, 0.5f, 0.2f, 1));
    glow->SetTexture("mainTexture", picture.get());
    glow->blend = BlendMode::Additive;
    MeshRenderer* waiting = nullptr;
    // The function runs when the scene loads, not here. It captures locals by reference, so they
    // must still exist at that time.
    World::Get().RegisterScene(1, "Pool", [&] {
        // Placed within the camera's view, so that drawing it during the warm-up by mistake would
        // change the final picture.
        waiting = &AddMesh("Waiting", testmesh::Box({1, 1, 1}, {1, 1, 1, 1}), {2, 1, 0}, glow);
        waiting->gameObject().SetActive(false);
    });
    // Only asks for the load; the step after it carries it out, and the check for null guards the
    // uses of the pointer below.
    World::Get().LoadSceneAsync(1, LoadMode::Additive);
    World::Get().Step(1.0 / 60);
    ASSERT_NE(waiting, nullptr);
    // The count of draws matters from here: after the first one the mesh must still have no vertex
    // array, and after the second it must have one.
    Draw();
    EXPECT_EQ(waiting->mesh->gpu.vertexArray, 0u) << "the scene's objects start before the warm-up";
    Draw();
    EXPECT_NE(waiting->mesh->gpu.vertexArray, 0u) << "the inactive mesh reached the GPU";
    EXPECT_NE(picture->gpuHandle, 0u) << "and so did its picture";
    EXPECT_EQ(frame.Pixels(), before) << "the warm-up left no pixel of its own";
}

TEST_F(RenderTest, TheSkyShowsTheSunDiscWhereTheSunIs) {
    // The light travels down at 30 degrees towards -Z, so the sun stands 30 degrees high over +Z,
    // where the camera pitched up by 30 degrees looks.
    AddSun({30, 180, 0});
    AddCamera("Camera", {0, 1, 0}, {-30, 0, 0});
    Draw();
    glm::vec3 disc = Pixel({640, 360}), sky = Pixel({640, 100});
    EXPECT_GT(disc.r, 0.95f) << "the disc straight ahead, where the sun is";
    EXPECT_LT(sky.r, 0.8f) << "open sky beside it";
    // The light now travels towards +Z, which puts the sun at the camera's back.
    Light::Sun()->transform().SetEulerAngles({30, 0, 0});
    Draw();
    EXPECT_LT(Pixel({640, 360}).r, 0.8f) << "the sun behind the camera";
}

TEST_F(RenderTest, CamerasDrawIntoTexturesTheInterfaceShowsUpright) {
    AddSun({50, 0, 0});
    AddMesh("Ground", testmesh::Ground(400, {0.55f, 0.35f, 0.15f, 1}), {0, 0, 0}, Plain(glm::vec4(1)));
    RenderSettings::Get().fogMode = FogMode::Off;
    // Looks straight up from above the ground, so the main picture is its black background alone.
    auto& main = AddCamera("Main", {0, 50, 0}, {-90, 0, 0});
    main.clear = CameraClear::Color;
    main.backgroundColor = {0, 0, 0, 1};
    RenderTexture preview(128, 128);
    auto& shop = AddCamera("Preview", {0, 2, 0}, {0, 0, 0});
    shop.targetTexture = &preview;
    // Drawn before the main camera, so the texture is filled by the time the interface samples it.
    shop.depth = -1;
    UiDrawList ui;
    AddRect(ui, {0, 0, 256, 256}, 0xffffffff, &preview);
    renderer->SetInterface(&ui);
    Draw();
    // GL counts texture rows from the bottom, so a preview shown without allowing for that would
    // have its sky at the lower end.
    glm::vec3 top = Pixel({128, 8}), bottom = Pixel({128, 248});
    EXPECT_GT(top.b, top.r) << "sky at the top of the preview";
    EXPECT_GT(bottom.r, bottom.b + 0.1f) << "ground at the bottom";
    EXPECT_LT(glm::length(Pixel({900, 400})), 0.05f) << "the main camera looks into the black sky";
    EXPECT_EQ(renderer->LastFrame().cameras, 2);
    // Once the interface no longer shows the picture, its camera stops drawing.
    ui.Clear();
    // The cleared list counts as a change, so it comes with a new version, and so does the
    // refilled one below.
    renderer->SetInterface(&ui, 7);
    Draw();
    EXPECT_EQ(renderer->LastFrame().cameras, 1);
    AddRect(ui, {0, 0, 256, 256}, 0xffffffff, &preview);
    renderer->SetInterface(&ui, 8);
    Draw();
    EXPECT_EQ(renderer->LastFrame().cameras, 2) << "shown again, it draws again in the same frame";
}

TEST_F(RenderTest, APreviewWhoseTargetIsMadeAfterAnotherCameraDrewSamplesItsOwnPictures) {
    // The main camera binds the picture first; the preview's target is then made, which binds a texture
    // of its own, and the preview's draw of the same picture must still sample the picture.
    RenderSettings::Get().fogMode = FogMode::Off;
    Image red(4, 4);
    for (std::size_t i = 0; i < red.Pixels().size(); i += 4) {
        // Sets red and alpha of each pixel.
        red.Pixels()[i] = red.Pixels()[i + 3] = 255;
    }
    auto painted = std::make_shared<Material>("unlit");
    painted->SetTexture("mainTexture", &red);
    AddMesh("Crate", testmesh::Box({2, 2, 2}, glm::vec4(1)), {0, 0, 0}, painted);
    AddCamera("Main", {0, 0, -5}, {0, 0, 0}).clear = CameraClear::Color;
    RenderTexture preview(64, 64);
    auto& shop = AddCamera("Preview", {0, 0, -3}, {0, 0, 0});
    shop.targetTexture = &preview;
    // Drawn after the main camera, the order in which the preview's target is made between two
    // uses of the same picture.
    shop.depth = 1;
    shop.clear = CameraClear::Color;
    // A blue background makes a crate that is not drawn fail both checks.
    shop.backgroundColor = {0, 0, 1, 1};
    UiDrawList ui;
    AddRect(ui, {0, 0, 128, 128}, 0xffffffff, &preview);
    renderer->SetInterface(&ui);
    Draw();
    glm::vec3 centre = Pixel({64, 64});
    EXPECT_GT(centre.r, 0.6f) << "the crate in the preview is red";
    EXPECT_LT(centre.b, 0.1f);
}

TEST_F(RenderTest, ASteadyFrameAllocatesNothingAndTheSceneStaysFast) {
    auto& settings = RenderSettings::Get();
    AddSun({45, 30, 0});
    auto& camera = AddCamera("Camera", {0, 1.7f, -10}, {10, 0, 0});
    camera.farClip = 300;
    // About 40,000 triangles of scenery merged into four draws, as content does with static props.
    auto crate = testmesh::Box({1, 1, 1}, {0.6f, 0.5f, 0.4f, 1});
    for (int block = 0; block < 4; ++block) {
        std::vector<Mesh::Part> parts;
        for (int i = 0; i < 840; ++i) {
            // Thirty across, four high and seven deep make 840 boxes a block; 840 * 12 * 4 =
            // 40,320 triangles in all.
            glm::vec3 at{float(i % 30) * 2 - 30 + float(block) * 0.5f, float(i / 30 % 4),
                         float(i / 120) * 4 + float(block) * 8};
            parts.push_back({crate.get(), glm::translate(glm::mat4(1), at)});
        }
        AddMesh("Scenery", Mesh::Combine(parts), {0, 0, 0}, Plain(glm::vec4(1)));
    }
    std::vector<glm::mat4> pose(2, glm::mat4(1));
    pose[1] = glm::rotate(glm::mat4(1), 0.3f, glm::vec3(1, 0, 0));
    auto body = testmesh::SkinnedBar(2, 125, {0.3f, 0.6f, 0.3f, 1}); // 1,500 triangles, as a zombie
    for (int i = 0; i < 30; ++i) {
        auto& object = GameObject::Create("Zombie");
        object.transform().SetPosition({float(i % 10) * 1.5f - 7, 0, float(i / 10) * 3 + 2});
        auto& skinned = object.AddComponent<SkinnedMeshRenderer>();
        skinned.mesh = body;
        skinned.SetSharedMaterial(Plain(glm::vec4(1)));
        // All bodies share one mesh and one pose. The vector must keep existing as long as frames
        // are drawn.
        skinned.joints = &pose;
    }
    UiDrawList ui;
    for (int i = 0; i < 600; ++i) {
        // Each call adds a batch of its own, so the interface costs 600 draws.
        AddRect(ui, {float(i % 40) * 30, float(i / 40) * 40, 28, 38}, 0x80402010);
    }
    renderer->SetInterface(&ui);
    Draw(); // uploads everything
    struct Case {
        const char* what;
        bool ui;
        int msaa;
        bool shadows;
    };
    const Case cases[] = {{"bare scene", false, 0, false},
                          {"with interface", true, 0, false},
                          {"4x msaa", true, 4, false},
                          {"shadows", true, 0, true}};
    for (const auto& c : cases) {
        renderer->SetInterface(c.ui ? &ui : nullptr);
        settings.quality.msaa = c.msaa;
        settings.quality.shadows = c.shadows;
        Light::Sun()->castShadows = c.shadows;
        gl->Bind();
        // Left out of the count, because a change of quality or interface may allocate on its
        // first frame. Only the frames after it are steady.
        renderer->DrawFrame(Width, Height); // makes the targets this quality needs
        // Waits until the GPU has finished, so work from the warm-up is not timed with the frames
        // below.
        glFinish();
        long before = allocations.load();
        auto start = std::chrono::steady_clock::now();
        const int frames = 5;
        for (int f = 0; f < frames; ++f) {
            // Calls the renderer directly and not through Draw, which would add the reading back
            // of pixels to the count and the time.
            renderer->DrawFrame(Width, Height);
        }
        glFinish();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            frames;
        // Read before anything is printed. The time is only printed, as it depends on the machine,
        // while the allocations must be exactly 0.
        EXPECT_EQ(allocations.load() - before, 0) << c.what;
        std::printf("%s: %.1f ms a frame, %d draws, %lld triangles\n", c.what, ms,
                    renderer->LastFrame().drawCalls, static_cast<long long>(renderer->LastFrame().triangles));
        // Scenery and bodies once a pass, a draw an interface batch, then the sky and the post pass.
        EXPECT_LE(renderer->LastFrame().drawCalls, (4 + 30) * (c.shadows ? 2 : 1) + (c.ui ? 600 : 0) + 2)
            << c.what;
    }
}
