#pragma once

#include "engine/reactive/Disposable.h"

#include <memory>
#include <vector>

namespace engine {

/// A group of subscriptions ended together, usually a component's. Unlike a single handle, the group is an
/// owner: destroying it disposes what it holds, so a group kept as a component's field ends with it.
class CompositeDisposable {
public:
    CompositeDisposable();
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    /// A group already disposed disposes what is added at once.
    void Add(Disposable disposable);
    /// Disposes everything held; the group stays open for new members (a component's OnDisabled).
    void Clear();
    /// Disposes everything held and closes the group.
    void Dispose();
    bool IsDisposed() const;
    /// Members not yet disposed.
    std::size_t Count() const;
    /// Disposes the group when `owner` is destroyed.
    void AddTo(const Component& owner);

private:
    struct Members;
    std::shared_ptr<Members> members_;
};

} // namespace engine
