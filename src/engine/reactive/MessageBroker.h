#pragma once

#include "engine/reactive/Subject.h"

namespace engine {

/// The process-wide channel of messages by type: anyone may publish a T, and everyone who receives T gets
/// it at once, in subscription order. A message published with no receiver is dropped.
class MessageBroker {
public:
    template <class T>
    static void Publish(const T& message) {
        Channel<T>().OnNext(message);
    }
    template <class T>
    static Observable<T> Receive() {
        return Channel<T>().AsObservable();
    }

private:
    template <class T>
    static Subject<T>& Channel() {
        // Never destroyed: receivers may hold handles past the end of main.
        static auto* channel = new Subject<T>();
        return *channel;
    }
};

} // namespace engine
