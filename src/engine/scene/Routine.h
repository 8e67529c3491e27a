#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;

/// Waits a routine can `co_await`. Each resumes on a later frame, never inside the frame that started it.
struct NextFrame {};
/// Resumes after the frame's drawing, before destroyed objects go.
struct EndOfFrame {};
/// Seconds of game time: stands still at time scale 0.
struct Seconds {
    float value;
};
/// Seconds of real time: runs on behind a pause screen.
struct RealSeconds {
    float value;
};
/// Resumes on the first frame the condition holds.
struct Until {
    std::function<bool()> condition;
};
/// Resumes on the first frame the condition no longer holds.
struct While {
    std::function<bool()> condition;
};

/// A C++20 coroutine stepped by the engine once a frame. The first step runs at once, when the
/// coroutine function is called; hand the result to Component::Run (or Routines::RunDetached).
/// `co_await` another Routine to wait until it has finished.
class Routine {
public:
    enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, While, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;
        std::int64_t waitFrame = 0;
        bool waitedInEndOfFrame = false;
        std::function<bool()> condition;
        std::unique_ptr<Routine> child;
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(Until wait);
        std::suspend_always await_transform(While wait);
        std::suspend_always await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsDone() const { return !handle_ || handle_.promise().done; }
    /// Resumes once when its wait is over. `endOfFrame` selects the end-of-frame pass.
    /// Returns true when the routine has finished.
    bool Step(bool endOfFrame);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    bool WaitIsOver(bool endOfFrame);

    std::coroutine_handle<promise_type> handle_ = nullptr;
};

/// Names one running routine, so that it can be stopped. A default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// The scheduler of every routine in the process. Owned routines stop with their owner; detached ones
/// (RunDetached) run until they finish or are stopped by handle.
class Routines {
public:
    static RoutineHandle Run(Routine routine, Component* owner);
    static RoutineHandle RunDetached(Routine routine) { return Run(std::move(routine), nullptr); }
    /// Safe from inside the routine itself: it is released at its next suspension.
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Component* owner);
    static bool IsRunning(RoutineHandle handle);

    /// Called by the world loop: the pass after the frame hooks, and the end-of-frame pass.
    static void StepAll(bool endOfFrame);
    /// Drops every routine (tests, shutdown).
    static void Clear();
    static std::size_t Count();
    /// The component whose routine is running now, for error messages; null when none.
    static const Component* CurrentOwner();
};

} // namespace engine
