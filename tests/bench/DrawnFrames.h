#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace bench {

/// A hidden 1280×720 window on an offscreen driver with the renderer in its context, and the drawing the
/// game's own loop does after each step, finished before the clock stops.
class DrawnFrames {
public:
    static constexpr int Width = 1280, Height = 720;

    /// No display is needed, nor wanted: the figures must not depend on a desktop.
    bool Open(std::string& error);
    void Draw();
    engine::Renderer& Renderer() { return renderer_; }

private:
    std::unique_ptr<engine::Window> window_;
    engine::Renderer renderer_;
};

} // namespace bench
