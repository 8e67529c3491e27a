#pragma once

#include "engine/reactive/Subject.h"

namespace Tolvane {

/// Takes values of T and pushes values of U to its subscribers.
template <class T, class U>
class AbstractProcessor {
public:
    virtual ~AbstractProcessor() = default;
    virtual void OnNext(const T& value) = 0;
    void OnCompleted() { output_.OnCompleted(); }
    void OnError(const engine::StreamError& error) { output_.OnError(error); }
    void Push(const U& value) { output_.OnNext(value); }
    engine::Disposable Subscribe(engine::Observer<U> observer) {
        return output_.Subscribe(std::move(observer));
    }

private:
    engine::Subject<U> output_;
};

} // namespace Tolvane
