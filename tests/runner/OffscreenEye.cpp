/*
 * Opens a hidden GL window with a renderer and, on request, draws the game's current state into a
 * picture file. The two calls go in that order: Save relies on the renderer that a successful Open
 * has started.
 */
#include "OffscreenEye.h"

#include "engine/particles/ParticleBillboards.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiSystem.h"

#include <cstdlib>

namespace runner {

std::unique_ptr<OffscreenEye> OffscreenEye::Open(int width, int height, std::string& error) {
    // No display is needed, nor wanted: the runner must behave the same on a desktop and in CI.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto eye = std::unique_ptr<OffscreenEye>(new OffscreenEye());
    eye->window_ = engine::Window::Open({width, height, false, false, "Grimhollow"});
    if (!eye->window_) {
        error = "cannot open an offscreen GL context (see game.log)";
        return nullptr;
    }
    eye->renderer_ = std::make_unique<engine::Renderer>();
    if (!eye->renderer_->Initialize()) {
        error = "cannot start the renderer (see game.log)";
        return nullptr;
    }
    eye->width_ = width;
    eye->height_ = height;
    return eye;
}

// Defined here because the header only forward-declares Window and Renderer, and unique_ptr needs
// the full types to delete them. The renderer, declared after the window, is destroyed before it.
OffscreenEye::~OffscreenEye() = default;

bool OffscreenEye::Save(const std::string& path, std::string& error) {
    engine::ParticleBillboards::Submit();
    auto& ui = engine::UiSystem::Get();
    const engine::UiDrawList& list = ui.DrawList(); // rebuilt first when it changed
    // The version is read after DrawList(), so it belongs to the list as just rebuilt.
    renderer_->SetInterface(&list, ui.DrawListVersion());
    renderer_->DrawFrame(width_, height_);
    if (!renderer_->SaveFrame(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace runner
