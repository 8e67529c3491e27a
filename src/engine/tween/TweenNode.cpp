/*
 * Plays one node, tween or sequence, at a given time. Goto turns the time into a cycle and a
 * position within it, and Evaluate either writes the eased value or passes the position on to the
 * members, whose own Goto does the same. The flags started, completed and killed decide what a
 * later Goto may still do, so rewinding and backward play clear completed before they move a
 * member.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// An exception from a callback is logged and the tween goes on, unlike one from a setter or from
// begin, which kills it.
void Call(const std::function<void()>& action) {
    if (!action) {
        return;
    }
    try {
        action();
    } catch (...) {
        ReportTweenException();
    }
}

} // namespace

TweenNode::TweenNode() = default;

TweenNode::~TweenNode() {
    if (targetLife != nullptr) {
        targetLife->Release();
    }
}

void TweenNode::SetTarget(const Object& object) {
    // Acquired before the old token is released, so setting the same target again cannot drop its
    // last reference in between.
    object.Life()->Acquire();
    if (targetLife != nullptr) {
        targetLife->Release();
    }
    target = &object;
    targetLife = object.Life();
}

double TweenNode::Total() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay counts once, not per cycle: delay 0.5, duration 2 and 3 loops give 6.5.
    return delay + duration * std::max(loops, 1);
}

void TweenNode::Start() {
    started = true;
    if (begin) {
        try {
            apply = begin();
        } catch (...) {
            ReportTweenException();
            Kill();
            return;
        }
    }
    Call(onStart);
}

void TweenNode::Goto(double time) {
    if (killed || completed || time < delay) {
        return;
    }
    if (!started) {
        Start();
        if (killed) {
            return;
        }
    }
    double local = time - delay;
    bool done = duration <= 0 || (loops >= 0 && local >= duration * std::max(loops, 1));
    std::int64_t index = 0;
    double within = duration;
    if (done) {
        index = std::max(loops, 1) - 1;
    } else {
        index = static_cast<std::int64_t>(std::floor(local / duration));
        // With delay 0.5, duration 2 and 3 Yoyo loops, time 3 gives local 2.5, index 1 and within
        // 0.5; that cycle runs backward, so the position evaluated is 1.5.
        within = local - static_cast<double>(index) * duration;
    }
    bool backward = loopMode == LoopMode::Yoyo && index % 2 == 1;
    if (index != cycle) {
        // A new forward cycle of a sequence starts its members over; a backward one plays them back.
        if (cycle >= 0 && isSequence && !backward) {
            Rewind();
        }
        cycle = index;
        // Starting below 0 lets a callback placed at 0 fire in each forward cycle.
        lastPosition = backward ? std::numeric_limits<double>::infinity() : -1;
    }
    Evaluate(backward ? duration - within : within, backward);
    if (killed) {
        return;
    }
    Call(onUpdate);
    if (done && !killed) {
        // Set before the callback, so a Complete called from inside onComplete returns at once
        // instead of running it again.
        completed = true;
        Call(onComplete);
    }
}

void TweenNode::Complete() {
    if (!IsActive()) {
        return;
    }
    if (loops < 0) {
        // Turns an endless tween into a counted one that ends with the current cycle: in cycle
        // index 2, loops becomes 3. Before the first cycle the index is -1 and loops becomes 1.
        loops = static_cast<int>(std::max<std::int64_t>(cycle + 1, 1));
    }
    Goto(Total());
}

void TweenNode::Evaluate(double position, bool backward) {
    if (isSequence) {
        EvaluateChildren(position, backward);
        return;
    }
    if (!apply) {
        return;
    }
    float progress = duration <= 0 ? 1.0f : static_cast<float>(position / duration);
    try {
        apply(EaseValue(ease, progress));
    } catch (...) {
        // A setter that throws would throw every frame: the tween ends here.
        ReportTweenException();
        Kill();
    }
}

void TweenNode::EvaluateChildren(double position, bool backward) {
    for (const Child& child : children) {
        double local = position - child.at;
        TweenNode& node = *child.node;
        // A member not reached yet is left untouched, so it reads its start value only when its
        // turn comes.
        if (!backward && local >= 0) {
            node.Goto(std::min(local, node.Total()));
        } else if (backward && node.started) {
            // Played backwards, a member goes back to its start and stays there.
            node.completed = false;
            // Stopping just short of the end keeps a member from completing again: with no delay
            // and one cycle of 1 second, it is held just under 1.
            node.Goto(std::clamp(local, node.delay, node.Total() - 1e-9));
        }
    }
    for (const Callback& callback : callbacks) {
        // The interval excludes its lower end: going from 1.0 to 1.25 fires a callback at 1.2, and
        // the next step, starting from 1.25, does not repeat it.
        bool crossed = backward ? false : lastPosition < callback.at && callback.at <= position;
        if (crossed) {
            Call(callback.action);
        }
    }
    lastPosition = position;
}

void TweenNode::Rewind() {
    // Latest first, so that members that moved the same value leave it as the first one found it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        TweenNode& node = *child->node;
        if (node.started) {
            node.completed = false;
            node.cycle = -1;
            // Writes the start value again. `started` stays true, so begin is not called and the
            // member keeps the start it read in the first cycle.
            node.Goto(node.delay);
            // A member with no duration completes as soon as it reaches its delay, so the flag is
            // cleared once more for the new cycle.
            node.completed = false;
        }
    }
}

} // namespace engine::detail
