#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
class CompositeDisposable;
class LifeToken;

namespace detail {

/// What a Disposable handle shares with the subscription it names. The subscription checks Live() before
/// every delivery, so a disposed handle or a destroyed owner is never called into.
class DisposableState {
public:
    DisposableState() = default;
    explicit DisposableState(std::function<void()> action) : action_(std::move(action)) {}
    ~DisposableState();
    DisposableState(const DisposableState&) = delete;
    DisposableState& operator=(const DisposableState&) = delete;

    void Dispose();
    bool IsDisposed() const { return disposed_; }
    bool Live() const;
    /// The action to run on disposal; runs at once when the handle was disposed before it was known.
    void SetAction(std::function<void()> action);
    void SetOwner(const Component& owner);
    /// "Type.Subscribe" of the owner, for exception reports; "stream" without one.
    std::string Where() const;

private:
    std::function<void()> action_;
    LifeToken* owner_ = nullptr;
    const Component* ownerComponent_ = nullptr;
    bool disposed_ = false;
};

} // namespace detail

/// Names a subscription (or any resource with an end) so that it can be ended. Copies name the same
/// subscription. Dropping every handle does NOT end it: a subscription lives until it is disposed, its
/// stream ends, or the component it was tied to with AddTo is destroyed.
class Disposable {
public:
    /// Names nothing; disposing it does nothing.
    Disposable() = default;
    static Disposable Create(std::function<void()> onDispose);

    /// Ends it; safe to call twice, from inside its own delivery, or on an empty handle.
    void Dispose() const;
    bool IsDisposed() const { return !state_ || state_->IsDisposed(); }

    /// Ends it when `owner` is destroyed (not when it is disabled: components that pause their streams
    /// while disabled keep them in a CompositeDisposable and clear it in OnDisabled). From then on it also
    /// never delivers to a destroyed owner, even within the frame of the destruction.
    const Disposable& AddTo(const Component& owner) const;
    /// Ends it with the group.
    const Disposable& AddTo(CompositeDisposable& group) const;

    /// For the streams' own wiring: the state their deliveries check.
    static Disposable Pending() { return Disposable(std::make_shared<detail::DisposableState>()); }
    const std::shared_ptr<detail::DisposableState>& State() const { return state_; }

private:
    explicit Disposable(std::shared_ptr<detail::DisposableState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::DisposableState> state_;
};

} // namespace engine
