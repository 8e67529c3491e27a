#pragma once

#include "engine/reactive/Observable.h"

#include <memory>

namespace engine {

/// A hot stream that the owner pushes values into; every subscriber at that moment receives them, in
/// subscription order. After OnError or OnCompleted it sends nothing more, and a late subscriber is told
/// the end at once. Destroying the subject drops its subscribers without telling them.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { core_->Next(value); }
    void OnError(const StreamError& error) { core_->Error(error); }
    void OnCompleted() { core_->Completed(); }
    bool HasObservers() const { return core_->HasObservers(); }
    /// The subscribe side alone, to hand out without the right to push.
    Observable<T> AsObservable() const { return *this; }

private:
    explicit Subject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>([weak = std::weak_ptr(core)](Observer<T> observer) {
              auto core = weak.lock();
              if (!core || core->TellIfStopped(observer)) {
                  return Disposable();
              }
              return core->Remover(core->Add(std::move(observer)));
          }),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace engine
