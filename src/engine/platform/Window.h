#pragma once

#include <memory>
#include <string>

namespace engine {

class Input;

struct WindowOptions {
    int width = 1280; ///< pixels
    int height = 720;
    bool fullscreen = false;
    /// Waits for the display on Swap; off lets a benchmark measure raw frame time.
    bool vsync = true;
    std::string title = "Grimhollow";
};

/// The game's one window with its OpenGL ES 3.0 context. Works under a desktop, under Xvfb, and with
/// SDL_VIDEODRIVER=offscreen, which gives a GL context with no display at all.
class Window {
public:
    /// Opens the window and makes its context current; null (with the reason logged) when it cannot.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels.
    int Width() const;
    int Height() const;
    void Swap();
    /// Returns false when the driver refuses (some offscreen drivers have no vsync).
    bool SetVsync(bool on);
    void SetFullscreen(bool on);
    /// Hides the cursor and reports unbounded motion, for mouse look.
    void SetRelativeMouse(bool on);

    /// Moves the window system's events into `input`: the mouse's left button and the first finger are
    /// pointer 0, further fingers take the next free ids, other mouse buttons are keys ("MouseRight",
    /// "MouseMiddle").
    void PumpEvents(Input& input);

    /// An OpenGL ES entry point for the renderer's loader, or null.
    static void* GetProcAddress(const char* name);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
