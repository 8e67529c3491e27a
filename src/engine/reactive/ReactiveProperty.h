#pragma once

#include "engine/reactive/Observable.h"

#include <concepts>
#include <memory>

namespace engine {

/// A value that tells its subscribers when it changes. A new subscriber first receives the current value,
/// inside Subscribe; setting a value equal to the current one tells nobody (types without == always tell);
/// SetAndRaise and Raise tell even when nothing changed (a record changed in place).
template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<Core>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return core_->value; }
    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (core_->value == value) {
                return;
            }
        }
        SetAndRaise(std::move(value));
    }
    void SetAndRaise(T value) {
        core_->value = std::move(value);
        Raise();
    }
    /// Sends the current value again. A copy goes out, so a handler may set the next value meanwhile.
    void Raise() {
        T current = core_->value;
        core_->subject->Next(current);
    }
    bool HasObservers() const { return core_->subject->HasObservers(); }
    Observable<T> AsObservable() const { return *this; }

private:
    struct Core {
        explicit Core(T initial) : value(std::move(initial)) {}
        T value;
        std::shared_ptr<detail::SubjectCore<T>> subject = std::make_shared<detail::SubjectCore<T>>();
    };

    explicit ReactiveProperty(std::shared_ptr<Core> core)
        : Observable<T>([weak = std::weak_ptr(core)](Observer<T> observer) {
              auto core = weak.lock();
              if (!core) {
                  return Disposable();
              }
              std::uint64_t id = core->subject->Add(std::move(observer));
              Disposable handle = core->subject->Remover(id);
              T current = core->value;
              core->subject->SendTo(id, current);
              return handle;
          }),
          core_(std::move(core)) {}

    std::shared_ptr<Core> core_;
};

} // namespace engine
