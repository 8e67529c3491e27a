/*
 * Builds streams as stored subscribe functions and chains operators by wrapping one function in
 * another. Subscribe puts the user's handlers behind a gate, then Connect runs the outermost
 * function, which connects to its source, and so on up to the origin; values come back down
 * through the observers made on the way. Operator state such as counters and pending values is
 * created inside the subscribe function, so every subscription has its own. An operator that needs
 * time runs on SubscribeFrames and has to dispose those ticks when the stream ends or is disposed.
 */
#pragma once

#include "engine/core/TimeBase.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/detail/SubjectCore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
/// Calls `tick` once a frame, in the world's Update phase, until the handle is disposed.
Disposable SubscribeFrames(std::function<void()> tick);
/// An error that reached a subscription without an error handler.
void ReportUnhandledError(const DisposableState* subscription, const StreamError& error);
} // namespace detail

/// A stream of values of T. A plain Observable is cold: each Subscribe runs its subscribe function anew,
/// which may deliver (or fail) at once, inside Subscribe. Subjects and properties are hot Observables whose
/// subscribers share one list. Every operator returns a new Observable and leaves this one as it was.
template <class T>
class Observable {
public:
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    /// A stream that never sends anything.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}
    static Observable Create(SubscribeFunction subscribe) { return Observable(std::move(subscribe)); }
    // Sends and completes inside Subscribe, so an empty handle is enough: nothing is left to end.
    static Observable Return(T value) {
        return Observable([value](Observer<T> observer) {
            observer.OnNext(value);
            observer.OnCompleted();
            return Disposable();
        });
    }
    static Observable Empty() {
        return Observable([](Observer<T> observer) {
            observer.OnCompleted();
            return Disposable();
        });
    }
    static Observable Throw(StreamError error) {
        return Observable([error](Observer<T> observer) {
            observer.OnError(error);
            return Disposable();
        });
    }

    /// The handler may take the value or nothing. The returned handle may be dropped: the subscription goes
    /// on until disposed, ended by the stream or tied to a component with AddTo.
    template <class Next>
    Disposable Subscribe(Next&& onNext) const {
        return Subscribe(Observer<T>{Adapt(std::forward<Next>(onNext)), {}, {}});
    }
    template <class Next>
    Disposable Subscribe(Next&& onNext, std::function<void(const StreamError&)> onError,
                         std::function<void()> onCompleted = {}) const {
        return Subscribe(
            Observer<T>{Adapt(std::forward<Next>(onNext)), std::move(onError), std::move(onCompleted)});
    }
    Disposable Subscribe(Observer<T> observer) const;

    Observable Where(std::function<bool(const T&)> predicate) const;
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F selector) const;
    /// The first `count` values, then completion.
    Observable Take(int count) const;
    Observable Skip(int count) const;
    /// The first value, then completion; an error when the stream completes without one.
    Observable First() const;
    Observable First(std::function<bool(const T&)> predicate) const {
        return Where(std::move(predicate)).First();
    }
    /// Drops a value equal to the one before it.
    Observable DistinctUntilChanged() const;
    /// Sends a value once `seconds` have passed without a newer one (a quiet period); completion sends a
    /// pending value first.
    Observable Throttle(float seconds, TimeBase base = TimeBase::Game) const;
    /// Lists of `count` values; completion sends the rest, if any.
    Observable<std::vector<T>> Buffer(int count) const;
    /// The values of each `seconds` window, sent at its end (empty when none came).
    Observable<std::vector<T>> Buffer(float seconds, TimeBase base) const;

    /// Subscribes without the delivery gate of Subscribe: the building block of operators.
    Disposable Connect(Observer<T> observer) const;

private:
    template <class U>
    friend class Observable;

    template <class Next>
    static std::function<void(const T&)> Adapt(Next&& next) {
        // A handler that can take the value gets it; otherwise it is called with no arguments. The
        // second lambda is mutable so that a handler that changes its own captures compiles.
        if constexpr (std::is_invocable_v<Next, const T&>) {
            return std::function<void(const T&)>(std::forward<Next>(next));
        } else {
            return [next = std::forward<Next>(next)](const T&) mutable { next(); };
        }
    }

    SubscribeFunction subscribe_;
};

// ---------------------------------------------------------------------------------------------------------

template <class T>
Disposable Observable<T>::Connect(Observer<T> observer) const {
    // A default-constructed stream has no function: it never calls the observer, not even to
    // complete.
    if (!subscribe_) {
        return Disposable();
    }
    // Copied first, because the observer is moved into the call and would no longer hold it in the
    // catch block. Only std::exception is caught there; anything else thrown reaches the caller of
    // Connect.
    auto failure = observer.onError;
    try {
        return subscribe_(std::move(observer));
    } catch (const std::exception& error) {
        // A cold stream that throws while subscribing fails like one that reports its error.
        if (failure) {
            failure(StreamError{error.what()});
        }
    }
    return Disposable();
}

template <class T>
Disposable Observable<T>::Subscribe(Observer<T> user) const {
    // Made before connecting, because the source may deliver or end at once and the gate needs a
    // state to check by then.
    Disposable handle = Disposable::Pending();
    auto state = handle.State();
    // The gate: nothing reaches the handlers once the handle is disposed or its owner destroyed, and an
    // ended stream releases its upstream.
    Observer<T> gated{[state, next = std::move(user.onNext)](const T& value) {
                          if (state->Live() && next) {
                              detail::Guarded(state.get(), [&] { next(value); });
                          }
                      },
                      [state, error = std::move(user.onError)](const StreamError& failure) {
                          if (!state->Live()) {
                              return;
                          }
                          if (error) {
                              detail::Guarded(state.get(), [&] { error(failure); });
                          } else {
                              detail::ReportUnhandledError(state.get(), failure);
                          }
                          // Disposed after the handler, so the handler still runs as part of a
                          // live subscription; later values and a second end are then stopped by
                          // the Live check.
                          state->Dispose();
                      },
                      [state, done = std::move(user.onCompleted)] {
                          if (!state->Live()) {
                              return;
                          }
                          if (done) {
                              detail::Guarded(state.get(), [&] { done(); });
                          }
                          state->Dispose();
                      }};
    Disposable upstream = Connect(std::move(gated));
    // Set only now that the upstream handle exists. If the stream already ended inside Connect,
    // the action runs at once and releases the upstream.
    state->SetAction([upstream] { upstream.Dispose(); });
    return handle;
}

template <class T>
Observable<T> Observable<T>::Where(std::function<bool(const T&)> predicate) const {
    // Holds a copy of the source, so the new stream works after the Observable it was made from is
    // gone.
    return Observable([source = *this, predicate](Observer<T> down) {
        return source.Connect(down.template Forward<T>([down, predicate](const T& value) {
            if (predicate(value)) {
                down.OnNext(value);
            }
        }));
    });
}

template <class T>
template <class F, class U>
Observable<U> Observable<T>::Select(F selector) const {
    return Observable<U>([source = *this, selector](Observer<U> down) {
        return source.Connect(
            down.template Forward<T>([down, selector](const T& value) { down.OnNext(selector(value)); }));
    });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    return Observable([source = *this, count](Observer<T> down) {
        // A count of 0 or less completes without connecting, so the source's subscribe function
        // does not run.
        if (count <= 0) {
            down.OnCompleted();
            return Disposable();
        }
        auto left = std::make_shared<int>(count);
        auto upstream = std::make_shared<Disposable>();
        Disposable link = source.Connect(down.template Forward<T>([down, left, upstream](const T& value) {
            // Values sent after the last wanted one, while Connect is still running and there is
            // no upstream handle to dispose, stop here.
            if (*left <= 0) {
                return;
            }
            // Counted before delivery, so with Take(1) a value that the handler sends back into
            // the source is refused instead of passed on.
            --*left;
            down.OnNext(value);
            if (*left == 0) {
                down.OnCompleted();
                upstream->Dispose();
            }
        }));
        // Done inside Connect already (a property sends its value at once): end the upstream now.
        *upstream = link;
        if (*left == 0) {
            link.Dispose();
        }
        return link;
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    return Observable([source = *this, count](Observer<T> down) {
        auto left = std::make_shared<int>(count);
        return source.Connect(down.template Forward<T>([down, left](const T& value) {
            // Skip(2) on 5, 6, 7 passes on 7; a count of 0 or less skips nothing.
            if (*left > 0) {
                --*left;
            } else {
                down.OnNext(value);
            }
        }));
    });
}

template <class T>
Observable<T> Observable<T>::First() const {
    return Observable([taken = Take(1)](Observer<T> down) {
        // Tells the two completions apart: Take(1) completes after its value too, and only a
        // completion with no value before it becomes an error.
        auto seen = std::make_shared<bool>(false);
        Observer<T> first{[down, seen](const T& value) {
                              *seen = true;
                              down.OnNext(value);
                          },
                          down.onError,
                          [down, seen] {
                              if (*seen) {
                                  down.OnCompleted();
                              } else {
                                  down.OnError(StreamError{"the stream completed without a value"});
                              }
                          }};
        return taken.Connect(std::move(first));
    });
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    return Observable([source = *this](Observer<T> down) {
        auto last = std::make_shared<std::optional<T>>();
        return source.Connect(down.template Forward<T>([down, last](const T& value) {
            // The optional starts empty, so the first value passes. 3, 3, 5, 3 gives 3, 5, 3, as
            // just the previous value is compared, with T's own ==.
            if (!*last || !(**last == value)) {
                *last = value;
                down.OnNext(value);
            }
        }));
    });
}

template <class T>
Observable<T> Observable<T>::Throttle(float seconds, TimeBase base) const {
    return Observable([source = *this, seconds, base](Observer<T> down) {
        struct Pending {
            std::optional<T> value;
            double due = 0;
            Disposable ticks;
        };
        auto pending = std::make_shared<Pending>();
        // The tick and the returned handle hold the state weakly, so neither keeps it alive; once
        // it is gone, the tick does nothing.
        std::weak_ptr<Pending> weak = pending;
        auto onTick = [weak, down, base] {
            auto state = weak.lock();
            if (state && state->value && TimeNow(base) >= state->due) {
                T value = std::move(*state->value);
                // Cleared, and the ticks ended, before delivery: a value the handler feeds back
                // then starts a new wait with ticks of its own, which a Dispose after the delivery
                // would have ended.
                state->value.reset();
                state->ticks.Dispose();
                down.OnNext(value);
            }
        };
        Observer<T> throttled{[pending, seconds, base, onTick](const T& value) {
                                  // Each new value pushes the deadline back: with 0.3 seconds,
                                  // values at 1.0 and 1.2 move it from 1.3 to 1.5, and the second
                                  // value goes out at the first frame at or after 1.5.
                                  pending->due = TimeNow(base) + seconds;
                                  // Frame ticks run only while a value waits, so a later value
                                  // replaces it without a second subscription.
                                  if (!pending->value) {
                                      pending->ticks = detail::SubscribeFrames(onTick);
                                  }
                                  pending->value = value;
                              },
                              [pending, down](const StreamError& error) {
                                  // An error drops the waiting value, unlike completion.
                                  pending->ticks.Dispose();
                                  down.OnError(error);
                              },
                              [pending, down] {
                                  pending->ticks.Dispose();
                                  if (pending->value) {
                                      down.OnNext(*pending->value);
                                  }
                                  down.OnCompleted();
                              }};
        Disposable upstream = source.Connect(std::move(throttled));
        return Disposable::Create([upstream, weak] {
            upstream.Dispose();
            if (auto state = weak.lock()) {
                state->ticks.Dispose();
            }
        });
    });
}

template <class T>
Observable<std::vector<T>> Observable<T>::Buffer(int count) const {
    return Observable<std::vector<T>>([source = *this, count](Observer<std::vector<T>> down) {
        auto items = std::make_shared<std::vector<T>>();
        Observer<T> buffered{[down, items, count](const T& value) {
                                 items->push_back(value);
                                 // Buffer(2) on 1, 2, 3 sends [1, 2], and [3] on completion. A
                                 // count of 1 or less sends every value as a list of one.
                                 if (static_cast<int>(items->size()) >= count) {
                                     // The exchange empties the list before the handler runs, so
                                     // values arriving during the delivery start the next list.
                                     down.OnNext(std::exchange(*items, {}));
                                 }
                             },
                             down.onError,
                             [down, items] {
                                 if (!items->empty()) {
                                     down.OnNext(*items);
                                 }
                                 down.OnCompleted();
                             }};
        return source.Connect(std::move(buffered));
    });
}

template <class T>
Observable<std::vector<T>> Observable<T>::Buffer(float seconds, TimeBase base) const {
    return Observable<std::vector<T>>([source = *this, seconds, base](Observer<std::vector<T>> down) {
        struct Window {
            std::vector<T> items;
            double end = 0;
        };
        auto window = std::make_shared<Window>();
        window->end = TimeNow(base) + seconds;
        // Subscribed before the source, so that a source that ends inside Connect already has
        // ticks to dispose.
        Disposable ticks = detail::SubscribeFrames([window, down, seconds, base] {
            if (TimeNow(base) >= window->end) {
                // Counted from now rather than from the old end, so one long frame sends one list
                // and not several: with 1 second, an end at 5.0 seen at 7.3 moves to 8.3.
                window->end = TimeNow(base) + seconds;
                down.OnNext(std::exchange(window->items, {}));
            }
        });
        Observer<T> buffered{[window](const T& value) { window->items.push_back(value); },
                             [down, ticks](const StreamError& error) {
                                 ticks.Dispose();
                                 down.OnError(error);
                             },
                             [down, window, ticks] {
                                 ticks.Dispose();
                                 // Sends the last, unfinished window even when it is empty.
                                 down.OnNext(window->items);
                                 down.OnCompleted();
                             }};
        Disposable upstream = source.Connect(std::move(buffered));
        // Both have to end: the ticks are a subscription of their own and would go on sending
        // lists after the source is gone.
        return Disposable::Create([upstream, ticks] {
            upstream.Dispose();
            ticks.Dispose();
        });
    });
}

} // namespace engine
