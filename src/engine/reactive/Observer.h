#pragma once

#include "engine/reactive/StreamError.h"

#include <functional>

namespace engine {

/// The three callbacks a stream delivers to. Any of them may be empty.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(const StreamError&)> onError;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const {
        if (onNext) {
            onNext(value);
        }
    }
    void OnError(const StreamError& error) const {
        if (onError) {
            onError(error);
        }
    }
    void OnCompleted() const {
        if (onCompleted) {
            onCompleted();
        }
    }
    /// An observer with another next handler that passes errors and completion on to this one.
    template <class U>
    Observer<U> Forward(std::function<void(const U&)> next) const {
        return Observer<U>{std::move(next), onError, onCompleted};
    }
};

} // namespace engine
