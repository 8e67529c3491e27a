#pragma once

#include "engine/core/TimeBase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenGroup.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Object;
namespace detail {
struct TweenNode;
}

/// Names one running tween: a value moved from where it is to an end over some seconds. Configure it
/// right after creating it (the settings chain); it starts on the next frame, reads its start value when
/// its delay is over, and is stepped once a frame in the world's Update phase, also while the objects it
/// moves are inactive. Dropping the handle leaves it running. Cancelling it stops it where it is, without
/// its completion; Complete jumps to the end and completes. With a target, it dies silently with it.
/// Values: float, glm::vec2/vec3/vec4 (colours are vec4) and glm::quat (spherical interpolation).
class Tween {
public:
    /// Names nothing; every call on it does nothing.
    Tween() = default;

    template <class Getter, class Setter, class T>
    static Tween To(Getter getter, Setter setter, T end, float seconds);
    /// Moves `*value`. Give a target that owns it, so that the tween cannot outlive it.
    template <class T>
    static Tween To(T* value, T end, float seconds) {
        return To([value] { return *value; }, [value](const T& v) { *value = v; }, end, seconds);
    }
    /// From a given start instead of the current value.
    template <class Setter, class T>
    static Tween FromTo(Setter setter, T from, T to, float seconds) {
        return To([from] { return from; }, std::move(setter), to, seconds);
    }
    /// Calls `action` after `delay` seconds (a timer that Cancel can stop).
    static Tween Call(float delay, std::function<void()> action);

    Tween& WithEase(Ease ease);
    Tween& WithDelay(float seconds);
    /// `count` cycles in all; negative for endless (until cancelled).
    Tween& WithLoops(int count, LoopMode mode = LoopMode::Restart);
    /// Game time (the default) pauses at time scale 0; real time runs behind a pause screen.
    Tween& WithClock(TimeBase clock);
    Tween& WithTarget(const Object& target);
    Tween& InGroup(TweenGroup group);
    Tween& OnStart(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);

    /// Stops it where it is; its OnComplete does not run.
    void Cancel() const;
    /// Jumps to the end and runs its OnComplete. Endless loops end at the end of the current cycle.
    void Complete() const;
    /// Neither cancelled nor completed (nor dead with its target).
    bool IsActive() const;
    /// Seconds of one cycle.
    float Duration() const;

protected:
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    static Tween Make(std::function<std::function<void(float)>()> begin, float seconds);
    static const std::shared_ptr<detail::TweenNode>& NodeOf(const Tween& tween) { return tween.node_; }

    std::shared_ptr<detail::TweenNode> node_;
};

namespace detail {

template <class T>
T Interpolate(const T& from, const T& to, float k) {
    if constexpr (std::is_same_v<T, glm::quat>) {
        return glm::slerp(from, to, k);
    } else {
        return from + (to - from) * k;
    }
}

} // namespace detail

template <class Getter, class Setter, class T>
Tween Tween::To(Getter getter, Setter setter, T end, float seconds) {
    return Make(
        [getter = std::move(getter), setter = std::move(setter), end]() -> std::function<void(float)> {
            T from = getter();
            return [setter, from, end](float k) { setter(detail::Interpolate(from, end, k)); };
        },
        seconds);
}

} // namespace engine
