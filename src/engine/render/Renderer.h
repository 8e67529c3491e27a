#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Image;
struct UiDrawList;

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int cameras = 0;
    int culledRenderers = 0; ///< mesh renderers skipped by frustum culling, summed over cameras
};

/// Draws the world: every enabled camera in rising depth, the post effects, then the interface.
/// One per process. It needs a current OpenGL ES 3.0 context made by the platform layer; the app calls
/// DrawFrame from its drawing phase (FramePhase::Render) with the window's size in pixels.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The live renderer, or null when none was made (headless runs).
    static Renderer* Current();
    /// Keeps freed memory in the process instead of handing it back and faulting it in again each
    /// frame. Call once at start, before anything large is allocated.
    static void TuneAllocator();

    /// Compiles the shaders in the current context. False, with the reason logged, when that fails.
    bool Initialize();
    bool IsReady() const;
    /// Draws into the framebuffer bound when called (0, the window, for SDL).
    void DrawFrame(int width, int height);
    /// The interface drawn over the 3D view; the list must outlive its use. Null draws none.
    /// `version` (UiSystem::DrawListVersion) lets an unchanged list skip its upload; 0 uploads every frame.
    void SetInterface(const UiDrawList* list, std::uint64_t version = 0);
    const FrameStats& LastFrame() const;

    /// The last frame's pixels, top row first. False when nothing has been drawn.
    bool ReadFrame(Image& out) const;
    /// ReadFrame written as a PNG file.
    bool SaveFrame(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
