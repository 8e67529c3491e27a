#pragma once

#include "engine/core/Signal.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Pointer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The frame's input: pointers that are down, keys held, and the list of this frame's events.
/// Events from the window and from injection (the journey runner, tests) queue up and are applied in
/// one go at the start of the frame, so every reader sees the same state for the whole frame.
///
/// Losing focus is going to the background: every pointer is cancelled and every key released, so a
/// held drag or trigger never sticks while the game is away.
class Input {
public:
    /// The process's input, fed by the window's event pump.
    static Input& Get();

    Input();

    /// Queues an event for the next Update. Injection goes through here, with or without a window.
    void Push(InputEvent event);
    void InjectPointerDown(int id, float x, float y);
    void InjectPointerMove(int id, float x, float y);
    void InjectPointerUp(int id, float x, float y);
    /// `name` as in Input::IsKeyDown.
    void InjectKey(std::string_view name, bool down);
    void InjectText(std::string_view text);
    void InjectMouseMove(float x, float y);
    void InjectWheel(float steps);
    void InjectFocus(bool focused);
    void InjectResize(int width, int height);
    void InjectQuit();

    /// Starts a new frame: forgets last frame's events and applies the queued ones, raising the signals.
    void Update();
    /// Runs `pump` (which pushes the window's events) and then Update, in the world's Input phase.
    /// Attaching again replaces the earlier attachment; World::Reset drops it.
    void Attach(std::function<void()> pump = {});
    void Detach();
    /// Drops all state and queued events (tests, shutdown).
    void Reset();

    const std::vector<InputEvent>& Events() const { return events_; }
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    /// The pointer with that id while it is down, else null.
    const Pointer* FindPointer(int id) const;

    /// Key names are compared without regard to case; "Esc" means "Escape".
    bool IsKeyDown(std::string_view name) const;
    bool WasKeyPressed(std::string_view name) const;
    bool WasKeyReleased(std::string_view name) const;

    float MouseX() const { return mouseX_; }
    float MouseY() const { return mouseY_; }
    /// Mouse movement this frame, in pixels (also in relative mouse mode).
    float MouseDeltaX() const { return mouseDeltaX_; }
    float MouseDeltaY() const { return mouseDeltaY_; }
    float WheelDelta() const { return wheel_; }
    /// Text typed this frame.
    const std::string& Text() const { return text_; }
    bool HasFocus() const { return focused_; }
    int WindowWidth() const { return width_; }
    int WindowHeight() const { return height_; }
    bool QuitRequested() const { return quit_; }

    /// Raised once for every event, in order, after the state reflects it.
    Signal<const InputEvent&> eventRaised;
    Signal<bool> focusChanged;
    Signal<int, int> resized;
    Signal<> quitRequested;

private:
    void BeginFrame();
    /// Returns false when the event makes no sense in the current state and is dropped.
    bool Apply(InputEvent& event);
    bool ApplyPointer(InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    bool LiftsWhatWentDownThisFrame(const InputEvent& event) const;
    void ApplyFocus(bool focused);
    void Record(InputEvent event);
    Pointer* Find(int id);

    std::vector<InputEvent> pending_;
    std::vector<InputEvent> applying_;
    std::vector<InputEvent> events_;
    std::vector<Pointer> pointers_;
    std::vector<std::string> keysDown_;
    std::vector<std::string> pressed_;
    std::vector<std::string> released_;
    std::string text_;
    float mouseX_ = 0, mouseY_ = 0, mouseDeltaX_ = 0, mouseDeltaY_ = 0, wheel_ = 0;
    int width_ = 1280, height_ = 720;
    bool focused_ = true;
    bool quit_ = false;
    /// Names the current attachment; a handler of an older one does nothing. Handler ids are not kept,
    /// because they are reused by the world that follows a World::Reset.
    std::uint64_t attachment_ = 0;
};

} // namespace engine
