/*
 * Sends the frame count once a frame to a shared list of observers and builds the timed streams on
 * top of it. Subscribing calls Ensure on the Update hook, whose Tick then steps the observers.
 * Interval and Timer compare the clock with a due time of their own, counted from the moment of
 * subscribing.
 */
#include "engine/reactive/FrameStreams.h"

#include "engine/reactive/PhaseHook.h"

namespace engine {
namespace {

using FrameCore = detail::SubjectCore<std::int64_t>;

FrameCore& Frames() {
    static auto* core = new std::shared_ptr<FrameCore>(std::make_shared<FrameCore>());
    return **core;
}

void Tick() {
    Frames().Next(Time::FrameCount());
}

void EndAll() {
    Frames().Clear();
}

PhaseHook& UpdateHook() {
    // Order 0 of the Update phase: streams step before the tweens.
    static auto* hook = new PhaseHook(FramePhase::Update, 0, Tick, EndAll);
    return *hook;
}

} // namespace

Disposable detail::SubscribeFrames(std::function<void()> tick) {
    UpdateHook().Ensure();
    FrameCore& core = Frames();
    return core.Remover(
        core.Add(Observer<std::int64_t>{[tick = std::move(tick)](const std::int64_t&) { tick(); }}));
}

Observable<std::int64_t> FrameStreams::EveryUpdate() {
    return Observable<std::int64_t>([](Observer<std::int64_t> observer) {
        UpdateHook().Ensure();
        return Frames().Remover(Frames().Add(std::move(observer)));
    });
}

Observable<std::int64_t> FrameStreams::Interval(float seconds, TimeBase base) {
    return Observable<std::int64_t>([seconds, base](Observer<std::int64_t> observer) {
        struct Schedule {
            double next;
            std::int64_t count = 0;
        };
        auto schedule = std::make_shared<Schedule>(Schedule{TimeNow(base) + seconds});
        return detail::SubscribeFrames([schedule, observer, seconds, base] {
            double now = TimeNow(base);
            if (now < schedule->next) {
                return;
            }
            schedule->next += seconds;
            // Skips missed beats: with 0.5 seconds and a value due at 10.5, a frame at 10.6 sets
            // the next to 11.0, but one at 12.0 finds 11.0 already past and sets 12.5.
            if (schedule->next <= now) {
                schedule->next = now + seconds;
            }
            observer.OnNext(schedule->count++);
        });
    });
}

Observable<Unit> FrameStreams::Timer(float seconds, TimeBase base) {
    return Observable<Unit>([seconds, base](Observer<Unit> observer) {
        double due = TimeNow(base) + seconds;
        // Holds the tick's handle, which exists only after SubscribeFrames returns. The tick sees
        // it weakly so that it does not keep its own handle alive; the returned handle owns it.
        auto ticks = std::make_shared<Disposable>();
        *ticks = detail::SubscribeFrames([due, base, observer, weak = std::weak_ptr(ticks)] {
            if (TimeNow(base) >= due) {
                if (auto own = weak.lock()) {
                    // Ended before the value goes out, so the timer cannot fire twice.
                    own->Dispose();
                }
                observer.OnNext(Unit{});
                observer.OnCompleted();
            }
        });
        return Disposable::Create([ticks] { ticks->Dispose(); });
    });
}

} // namespace engine
