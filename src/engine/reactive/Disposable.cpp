/*
 * Ends subscriptions and ties them to the life of a component. Handles share a DisposableState
 * whose first Dispose runs the stored action, and AddTo also puts that state in a process-wide
 * list. A sweep at the end of the frame disposes the states whose owner has died; until then
 * Live() already stops deliveries. Nothing here locks, so all of it has to be used from one
 * thread.
 */
#include "engine/reactive/Disposable.h"

#include "engine/core/Log.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/PhaseHook.h"
#include "engine/scene/Component.h"

#include <exception>
#include <vector>

namespace engine {
namespace {

/// Subscriptions tied to a component. They are checked at the end of every frame, after destruction, so
/// that a destroyed owner's subscriptions end before the next frame's streams run.
struct Bindings {
    std::vector<std::shared_ptr<detail::DisposableState>> states;
};

Bindings& TiedToOwners() {
    static auto* bindings = new Bindings();
    return *bindings;
}

void SweepDeadOwners() {
    auto& states = TiedToOwners().states;
    // Taken out first: a disposal may tie new subscriptions.
    auto current = std::move(states);
    states.clear();
    for (auto& state : current) {
        if (!state->IsDisposed() && !state->Live()) {
            state->Dispose();
        }
    }
    std::erase_if(current, [](const auto& state) { return state->IsDisposed(); });
    // Ties made during the sweep are kept and first checked in the next one: of 5 states with 2
    // ended, 3 stay, and one newly tied makes 4.
    current.insert(current.end(), states.begin(), states.end());
    states = std::move(current);
}

void ForgetOwners() {
    TiedToOwners().states.clear();
}

PhaseHook& Sweeper() {
    static auto* hook = new PhaseHook(FramePhase::EndOfFrame, 1000, SweepDeadOwners, ForgetOwners);
    return *hook;
}

} // namespace

namespace detail {

DisposableState::~DisposableState() {
    if (owner_ != nullptr) {
        owner_->Release();
    }
}

void DisposableState::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the action runs, so a Dispose from inside it returns at once.
    disposed_ = true;
    // Moved out, so the action may drop the last reference to this state.
    auto action = std::move(action_);
    action_ = nullptr;
    if (action) {
        action();
    }
}

bool DisposableState::Live() const {
    return !disposed_ && (owner_ == nullptr || owner_->IsAlive());
}

void DisposableState::SetAction(std::function<void()> action) {
    // Reached when a stream ends inside its own subscribe call, before its upstream handle is
    // known.
    if (disposed_) {
        if (action) {
            action();
        }
        return;
    }
    action_ = std::move(action);
}

void DisposableState::SetOwner(const Component& owner) {
    // Acquired before the old token is released, so tying to the same owner again cannot drop its
    // last reference in between.
    owner.Life()->Acquire();
    if (owner_ != nullptr) {
        owner_->Release();
    }
    owner_ = owner.Life();
    ownerComponent_ = &owner;
}

std::string DisposableState::Where() const {
    // The component pointer may dangle after destruction, so the token is asked first.
    if (owner_ != nullptr && owner_->IsAlive()) {
        return std::string(ownerComponent_->TypeName()) + ".Subscribe";
    }
    return "stream";
}

// Call it only from a catch block: the bare throw picks up the exception being handled, and
// without one the program terminates.
void ReportStreamException(const DisposableState* subscription) noexcept {
    std::string where = subscription != nullptr ? subscription->Where() : "stream";
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(where, error.what());
    } catch (...) {
        Log::Exception(where, "unknown exception");
    }
}

void ReportUnhandledError(const DisposableState* subscription, const StreamError& error) {
    Log::Exception(subscription != nullptr ? subscription->Where() : "stream",
                   "stream error without a handler: " + error.message);
}

} // namespace detail

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<detail::DisposableState>(std::move(onDispose)));
}

void Disposable::Dispose() const {
    if (state_) {
        // Held for the call: disposing may release the last other reference.
        auto state = state_;
        state->Dispose();
    }
}

const Disposable& Disposable::AddTo(const Component& owner) const {
    if (state_ && !state_->IsDisposed()) {
        state_->SetOwner(owner);
        Sweeper().Ensure();
        TiedToOwners().states.push_back(state_);
    }
    return *this;
}

const Disposable& Disposable::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

} // namespace engine
