#pragma once

#include "engine/tween/TweenGroup.h"

namespace engine {

class Object;

/// The tween engine's controls over many tweens at once. Cancelling never runs OnComplete; completing
/// does. Each returns how many running tweens it affected. Sequence members follow their sequence.
/// World::Reset drops every tween.
class Tweens {
public:
    static int CancelTarget(const Object& target);
    static int CompleteTarget(const Object& target);
    static int CancelGroup(TweenGroup group);
    static int CancelAll();
    static bool IsTweening(const Object& target);
    static int ActiveCount();
};

} // namespace engine
