#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Observable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

/// Streams driven by the frame loop: each is stepped in the world's Update phase, after the components'
/// OnUpdate and the routines. Subscribers of one frame stream are stepped in subscription order.
/// World::Reset ends every frame stream without a completion.
class FrameStreams {
public:
    /// Once every frame, with the frame count.
    static Observable<std::int64_t> EveryUpdate();
    /// 0, 1, 2… once every `seconds` of the chosen time; at most one value a frame, so a long frame delays
    /// the next value instead of bursting. Game time stands still at time scale 0.
    static Observable<std::int64_t> Interval(float seconds, TimeBase base = TimeBase::Game);
    /// One value after `seconds`, then completion.
    static Observable<Unit> Timer(float seconds, TimeBase base = TimeBase::Game);

    /// Reads `getter` now and then once a frame, sending the first value at once and every change after it.
    template <class Getter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Observable<T> ObserveEveryValueChanged(Getter getter);
    /// The same, completing (without reading again) once `owner` is destroyed, so the getter may use it.
    template <class Getter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Observable<T> ObserveEveryValueChanged(const Object& owner, Getter getter);
};

template <class Getter, class T>
Observable<T> FrameStreams::ObserveEveryValueChanged(Getter getter) {
    return Observable<T>([getter](Observer<T> down) {
        auto last = std::make_shared<T>(getter());
        down.OnNext(*last);
        return detail::SubscribeFrames([getter, last, down] {
            T now = getter();
            if (!(now == *last)) {
                *last = now;
                down.OnNext(*last);
            }
        });
    });
}

template <class Getter, class T>
Observable<T> FrameStreams::ObserveEveryValueChanged(const Object& owner, Getter getter) {
    LifeToken* life = owner.Life();
    life->Acquire();
    auto token = std::shared_ptr<LifeToken>(life, [](LifeToken* held) { held->Release(); });
    return Observable<T>([token, getter](Observer<T> down) {
        if (!token->IsAlive()) {
            down.OnCompleted();
            return Disposable();
        }
        auto last = std::make_shared<T>(getter());
        auto frames = std::make_shared<Disposable>();
        down.OnNext(*last);
        *frames = detail::SubscribeFrames([token, getter, last, down, weak = std::weak_ptr(frames)] {
            if (!token->IsAlive()) {
                if (auto ticks = weak.lock()) {
                    ticks->Dispose();
                }
                down.OnCompleted();
                return;
            }
            T now = getter();
            if (!(now == *last)) {
                *last = now;
                down.OnNext(*last);
            }
        });
        return Disposable::Create([frames] { frames->Dispose(); });
    });
}

} // namespace engine
