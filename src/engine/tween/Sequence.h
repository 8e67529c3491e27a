#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// Tweens, pauses and calls laid out on one timeline and played as one tween: it can be delayed, looped,
/// targeted, grouped, cancelled and completed as a whole. A member is taken over by the sequence (it no
/// longer runs by itself), with the settings it has when added; endless loops play once inside a sequence.
/// A member reads its start value when the sequence reaches it, so consecutive moves chain.
class Sequence : public Tween {
public:
    static Sequence Create();

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the member added last.
    Sequence& Join(const Tween& tween);
    /// At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const Tween& tween);
    /// A pause after everything so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float seconds, std::function<void()> action);

private:
    using Tween::Tween;
    Sequence& Place(double at, const Tween& tween);
    double lastStart_ = 0;
};

} // namespace engine
