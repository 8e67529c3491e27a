/*
 * Runs coroutines as routines that wait for frames, times, conditions or other routines. A
 * co_await stores its kind of wait in the promise, and each StepAll pass checks that wait and
 * resumes the routines whose wait is over. Normal and end-of-frame passes share one list, and the
 * flag passed to StepAll decides which waits may finish. Stopping only marks an entry; the
 * outermost pass removes it afterwards.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// detached records that no owner was given. Without it, such a routine would look the same as one
// whose owner has been destroyed, as both hold an empty Ref.
struct Entry {
    std::uint64_t id;
    Routine routine;
    Ref<Component> owner;
    bool detached;
    bool stopped = false;
};

struct Scheduler {
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
    const Component* current = nullptr;
    // Depth of nested StepAll calls; entries are erased only when it returns to 0.
    int stepping = 0;
    bool inEndOfFrame = false;
};

Scheduler& Sched() {
    // Never destroyed: the world's objects may outlive it at exit, and each one's components stop their
    // routines as they go.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

std::suspend_always Await(Routine::promise_type& promise, Routine::WaitKind kind) {
    promise.wait = kind;
    // The frame is remembered so that a time or condition wait lasts until a later frame, even
    // Seconds{0}.
    promise.waitFrame = Time::FrameCount();
    promise.waitedInEndOfFrame = Sched().inEndOfFrame;
    return {};
}

} // namespace

void Routine::promise_type::unhandled_exception() {
    done = true;
    // Null outside a pass, in which case the log says just "Routine".
    const Component* owner = Sched().current;
    std::string where = owner != nullptr ? std::string(owner->TypeName()) + ".Routine" : "Routine";
    try {
        // Rethrown only to learn the exception's type; it is logged and goes no further, so other
        // routines keep running.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(where, error.what());
    } catch (...) {
        Log::Exception(where, "unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return Await(*this, WaitKind::NextFrame);
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return Await(*this, WaitKind::EndOfFrame);
}
std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    wakeAt = Time::Now() + wait.value;
    return Await(*this, WaitKind::GameTime);
}
std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    wakeAt = Time::RealNow() + wait.value;
    return Await(*this, WaitKind::RealTime);
}
std::suspend_always Routine::promise_type::await_transform(Until wait) {
    condition = std::move(wait.condition);
    return Await(*this, WaitKind::Until);
}
std::suspend_always Routine::promise_type::await_transform(While wait) {
    condition = std::move(wait.condition);
    return Await(*this, WaitKind::While);
}
std::suspend_always Routine::promise_type::await_transform(Routine child) {
    // The parent owns the child from here on, so destroying the parent's frame destroys the
    // child's too.
    this->child = std::make_unique<Routine>(std::move(child));
    return Await(*this, WaitKind::Child);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        // Cleared so that just one Routine destroys the frame.
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

// Not a pure query: for a child wait it also advances the child, so call it once per pass.
bool Routine::WaitIsOver(bool endOfFrame) {
    promise_type& promise = handle_.promise();
    bool laterFrame = Time::FrameCount() > promise.waitFrame;
    switch (promise.wait) {
    case WaitKind::None:
        return true;
    case WaitKind::NextFrame:
        return !endOfFrame && laterFrame;
    case WaitKind::EndOfFrame:
        // A wait begun in frame 7's normal pass ends in frame 7's end-of-frame pass. One begun
        // during that end-of-frame pass has to wait for frame 8's.
        return endOfFrame && (laterFrame || !promise.waitedInEndOfFrame);
    case WaitKind::GameTime:
        return !endOfFrame && laterFrame && Time::Now() >= promise.wakeAt;
    case WaitKind::RealTime:
        return !endOfFrame && laterFrame && Time::RealNow() >= promise.wakeAt;
    case WaitKind::Until:
        return !endOfFrame && laterFrame && promise.condition();
    case WaitKind::While:
        return !endOfFrame && laterFrame && !promise.condition();
    case WaitKind::Child:
        // When the child finishes, the parent goes on in the same pass.
        return promise.child->IsDone() || promise.child->Step(endOfFrame);
    }
    return true;
}

bool Routine::Step(bool endOfFrame) {
    if (IsDone()) {
        return true;
    }
    if (!WaitIsOver(endOfFrame)) {
        return false;
    }
    promise_type& promise = handle_.promise();
    // The old wait must be cleared before resuming, because the routine writes its next one into
    // the same promise. Clearing afterwards would wipe it out.
    promise.wait = WaitKind::None;
    promise.condition = nullptr;
    promise.child.reset();
    handle_.resume();
    return IsDone();
}

RoutineHandle Routines::Run(Routine routine, Component* owner) {
    // A routine that finished in its first step needs no entry, and the caller gets an empty
    // handle.
    if (routine.IsDone()) {
        return {};
    }
    Scheduler& sched = Sched();
    // Ids start at 1 and are not reused, even after Clear, so an old handle cannot match a newer
    // routine.
    auto entry = std::make_unique<Entry>(
        Entry{++sched.lastId, std::move(routine), Ref<Component>(owner), owner == nullptr});
    RoutineHandle handle{entry->id};
    sched.entries.push_back(std::move(entry));
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    // Only marked here: the routine may be the one running now, so its frame is released at the end of the
    // pass.
    for (auto& entry : Sched().entries) {
        if (entry->id == handle.id) {
            entry->stopped = true;
        }
    }
}

void Routines::StopAllOf(const Component* owner) {
    for (auto& entry : Sched().entries) {
        // Skipping detached entries keeps a null owner from matching them all.
        if (!entry->detached && entry->owner.Get() == owner) {
            entry->stopped = true;
        }
    }
}

bool Routines::IsRunning(RoutineHandle handle) {
    for (auto& entry : Sched().entries) {
        if (entry->id == handle.id) {
            return !entry->stopped && !entry->routine.IsDone();
        }
    }
    return false;
}

void Routines::StepAll(bool endOfFrame) {
    Scheduler& sched = Sched();
    ++sched.stepping;
    sched.inEndOfFrame = endOfFrame;
    // Routines started during this pass wait for the next one; the count is fixed first.
    std::size_t count = sched.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Stays valid while the routine starts others: the list may reallocate, but each Entry has
        // its own allocation.
        Entry* entry = sched.entries[i].get();
        // Catches entries stopped earlier in this pass as well as those whose owner has gone.
        if (entry->stopped || (!entry->detached && !entry->owner)) {
            entry->stopped = true;
            continue;
        }
        sched.current = entry->owner.Get();
        if (entry->routine.Step(endOfFrame)) {
            entry->stopped = true;
        }
        sched.current = nullptr;
    }
    sched.inEndOfFrame = false;
    // An inner pass must not erase, since the outer loop still relies on its indices and fixed
    // count.
    if (--sched.stepping == 0) {
        std::erase_if(sched.entries, [](const std::unique_ptr<Entry>& entry) { return entry->stopped; });
    }
}

void Routines::Clear() {
    Scheduler& sched = Sched();
    sched.entries.clear();
    sched.current = nullptr;
}

std::size_t Routines::Count() {
    // Stopped entries can stay in the list until a pass ends, so they are left out.
    return static_cast<std::size_t>(std::count_if(Sched().entries.begin(), Sched().entries.end(),
                                                  [](const auto& entry) { return !entry->stopped; }));
}

const Component* Routines::CurrentOwner() {
    return Sched().current;
}

} // namespace engine
