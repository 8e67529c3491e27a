#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine::detail {

/// Logs the exception being handled (call from a catch block) as escaping a stream callback.
void ReportStreamException(const DisposableState* subscription) noexcept;

template <class F>
void Guarded(const DisposableState* subscription, F&& call) noexcept {
    try {
        call();
    } catch (...) {
        ReportStreamException(subscription);
    }
}

/// The observer list behind subjects, properties and the frame streams. Delivery is synchronous and in
/// subscription order; it survives re-entry (a nested value reaches everyone before the outer one goes
/// on), subscribing (the newcomer waits for the next value) and unsubscribing (skipped from then on) in
/// mid-delivery. A handler that throws is logged and the others still get the value.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    std::uint64_t Add(Observer<T> observer) {
        std::uint64_t id = ++lastId_;
        slots_.push_back({id, std::make_shared<const Observer<T>>(std::move(observer))});
        return id;
    }
    /// A handle whose disposal removes the observer, should the core still exist.
    Disposable Remover(std::uint64_t id) {
        return Disposable::Create([weak = this->weak_from_this(), id] {
            if (auto core = weak.lock()) {
                core->Remove(id);
            }
        });
    }
    void Remove(std::uint64_t id) {
        for (auto& slot : slots_) {
            if (slot.id == id) {
                slot.id = 0;
                // Released now, so that what it holds goes with it; a running delivery keeps its own copy.
                auto released = std::move(slot.observer);
            }
        }
        Sweep();
    }
    void SendTo(std::uint64_t id, const T& value) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].id == id) {
                auto observer = slots_[i].observer;
                Guarded(nullptr, [&] { observer->OnNext(value); });
                return;
            }
        }
    }

    void Next(const T& value) {
        Deliver([&](const Observer<T>& observer) { observer.OnNext(value); });
    }
    void Error(const StreamError& error) {
        if (Stop(error)) {
            Deliver([&](const Observer<T>& observer) { observer.OnError(error); });
            Clear();
        }
    }
    void Completed() {
        if (Stop(std::nullopt)) {
            Deliver([](const Observer<T>& observer) { observer.OnCompleted(); });
            Clear();
        }
    }
    /// A stream that has ended tells a late subscriber at once, and returns true.
    bool TellIfStopped(const Observer<T>& observer) const {
        if (!stopped_) {
            return false;
        }
        if (error_) {
            observer.OnError(*error_);
        } else {
            observer.OnCompleted();
        }
        return true;
    }
    bool HasObservers() const {
        for (const auto& slot : slots_) {
            if (slot.id != 0) {
                return true;
            }
        }
        return false;
    }
    /// Drops every observer without telling them (the world that drove them is gone).
    void Clear() {
        for (auto& slot : slots_) {
            slot.id = 0;
        }
        if (depth_ == 0) {
            // Moved out first: an observer's destruction may come back here to remove itself.
            auto dropped = std::move(slots_);
            slots_.clear();
        }
    }

private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<const Observer<T>> observer;
    };

    template <class Call>
    void Deliver(Call&& call) {
        auto keepAlive = this->shared_from_this(); // a handler may destroy the subject's owner
        ++depth_;
        std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].id == 0) {
                continue;
            }
            auto observer = slots_[i].observer;
            Guarded(nullptr, [&] { call(*observer); });
        }
        --depth_;
        Sweep();
    }
    bool Stop(std::optional<StreamError> error) {
        if (stopped_) {
            return false;
        }
        stopped_ = true;
        error_ = std::move(error);
        return true;
    }
    void Sweep() {
        if (depth_ == 0) {
            std::erase_if(slots_, [](const Slot& slot) { return slot.id == 0; });
        }
    }

    std::vector<Slot> slots_;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;
    bool stopped_ = false;
    std::optional<StreamError> error_;
};

} // namespace engine::detail
