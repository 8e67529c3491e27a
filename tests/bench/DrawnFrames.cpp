/*
 * Opens an offscreen GL context and draws the world's particles and interface into it, one
 * finished frame a call.
 */
#include "DrawnFrames.h"

#include "engine/particles/ParticleBillboards.h"
#include "engine/widgets/UiSystem.h"

#include <GLES3/gl3.h>

#include <cstdlib>

namespace bench {

bool DrawnFrames::Open(std::string& error) {
    // The last argument replaces a value already set, and the variable must stand before the
    // window opens, when SDL picks its driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = engine::Window::Open({Width, Height, false, false, "Grimhollow"});
    if (!window_ || !renderer_.Initialize()) {
        error = "no GL context";
        return false;
    }
    return true;
}

void DrawnFrames::Draw() {
    engine::ParticleBillboards::Submit();
    auto& ui = engine::UiSystem::Get();
    const engine::UiDrawList& list = ui.DrawList();
    renderer_.SetInterface(&list, ui.DrawListVersion());
    renderer_.DrawFrame(Width, Height);
    glFinish();
}

} // namespace bench
