/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's event queue into calls on the
 * engine's input. Open sets hints and context attributes, starts SDL video, holds the GL driver,
 * then creates window and context in that order, returning null if one of these fails. PumpEvents
 * polls until the queue is empty and passes each event to Translate, which hands touches and
 * window events to helpers. Impl owns the SDL handles and keeps which pointer ids are taken, by
 * the mouse in mouseHoldsFirst and by fingers in touches.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// SDL reads these when a window and its context are created, so they have to be set before
// SDL_CreateWindow; set later, they would not affect the window already made.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

InputEvent KeyEvent(bool down, const char* name) {
    InputEvent event;
    event.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    event.text = name;
    return event;
}

// Null for a button without a key name, such as the side buttons, which Translate then drops. The
// left button is absent because it is reported as pointer 0.
const char* ButtonKeyName(std::uint8_t button) {
    switch (button) {
    case SDL_BUTTON_RIGHT:
        return "MouseRight";
    case SDL_BUTTON_MIDDLE:
        return "MouseMiddle";
    default:
        return nullptr;
    }
}

} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// SDL finger ids of the touches that are down, and the pointer id each was given.
    std::vector<std::pair<SDL_FingerID, int>> touches;
    bool sizeSent = false;
    bool mouseHoldsFirst = false; ///< the left button holds pointer 0

    // The context goes before the window it was made for. Either may be null, because Open drops a
    // half-built Impl when a creation step fails.
    ~Impl() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
    }

    // Finds the pointer id of a finger, or gives it the lowest free one when `allocate` is set;
    // otherwise an unknown finger yields -1. With ids 0 and 1 down, lifting the finger on 0 makes
    // 0 free, and the next finger takes it while the other stays 1.
    int TouchPointer(SDL_FingerID finger, bool allocate) {
        auto found = std::find_if(touches.begin(), touches.end(), [&](auto& t) { return t.first == finger; });
        if (found != touches.end()) {
            return found->second;
        }
        if (!allocate) {
            return -1;
        }
        // The first finger is pointer 0, like the mouse's left button; further fingers count up.
        int id = 0;
        // While the left button is held, 0 counts as taken, so a first finger gets 1 and a second
        // gets 2.
        while ((id == 0 && mouseHoldsFirst) ||
               std::any_of(touches.begin(), touches.end(), [&](auto& t) { return t.second == id; })) {
            ++id;
        }
        touches.emplace_back(finger, id);
        return id;
    }

    void Translate(const SDL_Event& event, Input& input);
    void TranslateTouch(const SDL_TouchFingerEvent& touch, Input& input);
    void TranslateWindow(const SDL_WindowEvent& event, Input& input);
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // Touches arrive as touches; a synthesised mouse copy would press pointer 0 as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse copy is off too, or a left click would also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("window: no video: {}", SDL_GetError());
        return nullptr;
    }
    // Held for the whole process: closing the last window would otherwise unload the GL driver, which
    // gains nothing mid-run and makes Mesa lose track of its allocations.
    SetContextAttributes();
    static bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverHeld) {
        Log::Error("window: no OpenGL ES driver: {}", SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (impl->window == nullptr) {
        Log::Error("window: cannot open {}x{}: {}", options.width, options.height, SDL_GetError());
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context == nullptr) {
        Log::Error("window: no OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(std::move(impl)));
    // Needs the context that SDL_GL_CreateContext has just made current. The result is ignored: a
    // driver without vsync still gives a usable window.
    window->SetVsync(options.vsync);
    return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Window::~Window() = default;

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(impl_->window, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(impl_->window, nullptr, &height);
    return height;
}

void Window::Swap() {
    SDL_GL_SwapWindow(impl_->window);
}

bool Window::SetVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetRelativeMouse(bool on) {
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void* Window::GetProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void Window::PumpEvents(Input& input) {
    if (!impl_->sizeSent) {
        // The input starts at the reference size; tell it the real one before the first frame.
        impl_->sizeSent = true;
        input.InjectResize(Width(), Height());
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        impl_->Translate(event, input);
    }
}

void Window::Impl::Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        input.InjectQuit();
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event.window, input);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key gives one KeyDown and one KeyUp.
        if (event.key.repeat == 0) {
            const char* name = SDL_GetKeyName(event.key.keysym.sym);
            if (name != nullptr && name[0] != '\0') {
                input.Push(KeyEvent(event.type == SDL_KEYDOWN, name));
            }
        }
        break;
    case SDL_TEXTINPUT:
        input.InjectText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            InputEvent move;
            move.type = InputEventType::MouseMove;
            move.x = float(event.motion.x);
            move.y = float(event.motion.y);
            move.dx = float(event.motion.xrel);
            move.dy = float(event.motion.yrel);
            input.Push(move);
            // Pointer 0 follows the mouse only while the left button is down; plain hovering sends
            // just the MouseMove.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                input.InjectPointerMove(0, move.x, move.y);
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        float x = float(event.button.x), y = float(event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) {
            mouseHoldsFirst = down;
            down ? input.InjectPointerDown(0, x, y) : input.InjectPointerUp(0, x, y);
        } else if (const char* name = ButtonKeyName(event.button.button)) {
            input.Push(KeyEvent(down, name));
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        // With reversed scrolling SDL flags the event as flipped and gives the opposite sign;
        // negating restores the usual one, so a flipped -1 is passed on as 1.
        input.InjectWheel(
            float(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateTouch(event.tfinger, input);
        break;
    default:
        break;
    }
}

void Window::Impl::TranslateTouch(const SDL_TouchFingerEvent& touch, Input& input) {
    int width = 0, height = 0;
    // Touch positions come as fractions of the window. Scaling by the window size, not the
    // drawable size, gives the units of SDL's mouse positions: 0.5 across a 1280-wide window is
    // 640.
    SDL_GetWindowSize(window, &width, &height);
    float x = touch.x * float(width), y = touch.y * float(height);
    // Only a press may claim an id. A motion or lift from a finger forgotten at focus loss gets -1
    // and is ignored.
    int id = TouchPointer(touch.fingerId, touch.type == SDL_FINGERDOWN);
    if (id < 0) {
        return;
    }
    if (touch.type == SDL_FINGERDOWN) {
        input.InjectPointerDown(id, x, y);
    } else if (touch.type == SDL_FINGERMOTION) {
        input.InjectPointerMove(id, x, y);
    } else {
        input.InjectPointerUp(id, x, y);
        // Frees the id for the next finger; left in the list, it would stay taken.
        std::erase_if(touches, [&](auto& t) { return t.first == touch.fingerId; });
    }
}

void Window::Impl::TranslateWindow(const SDL_WindowEvent& event, Input& input) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // The input cancels every pointer; forget the fingers so their late lifts are not misread.
        touches.clear();
        mouseHoldsFirst = false;
        input.InjectFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        input.InjectFocus(true);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int width = 0, height = 0;
        // Read again in pixels, because the event itself carries the size in window units.
        SDL_GL_GetDrawableSize(window, &width, &height);
        input.InjectResize(width, height);
        break;
    }
    default:
        break;
    }
}

} // namespace engine
