/*
 * Keeps the list of running tweens, steps it in the Update phase and implements the handles that
 * configure and control its nodes. Make creates a node and Launch lists it at once; settings
 * chained right after creation still reach it before its first step. StepAll adds time and calls
 * Goto, and drops killed, completed and nested nodes at the end of a step. The bulk controls walk
 * a copy of the same list through ForEachRunning.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reactive/PhaseHook.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweens.h"

#include <exception>
#include <vector>

namespace engine {
namespace {

struct Engine {
    std::vector<std::shared_ptr<detail::TweenNode>> running;
};

// Allocated once and not deleted, so the list stays usable while other static objects are
// destroyed at exit.
Engine& Running() {
    static auto* engine = new Engine();
    return *engine;
}

void StepAll() {
    auto& running = Running().running;
    std::int64_t frame = Time::FrameCount();
    // By index: callbacks may start tweens, which wait for the next frame.
    std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference is to the node, not to the list's slot, so it survives a callback that
        // launches a tween and makes the vector reallocate.
        detail::TweenNode& node = *running[i];
        if (!node.IsActive() || node.nested) {
            continue;
        }
        // Checked before Goto, because the setters may write through a plain pointer into the
        // target.
        if (node.TargetGone()) {
            node.Kill();
            continue;
        }
        // Counting starts with the frame after the one that created it.
        if (node.createdFrame != frame) {
            node.elapsed += TimeDelta(node.clock);
        }
        // Runs even when no time was added: a tween created earlier in this frame is placed at
        // elapsed 0.
        node.Goto(node.elapsed);
    }
    // Removal waits until the loop is over so that indices stay valid. A nested node lives on
    // through its sequence's children, and a finished one for as long as a handle holds it.
    std::erase_if(running, [](const auto& node) { return !node->IsActive() || node->nested; });
}

void DropAll() {
    Running().running.clear();
}

PhaseHook& UpdateHook() {
    // After the frame streams (order 0) of the Update phase.
    static auto* hook = new PhaseHook(FramePhase::Update, 100, StepAll, DropAll);
    return *hook;
}

/// Applies `change` to every running top-level tween that matches and counts them.
template <class Match, class Change>
int ForEachRunning(Match match, Change change) {
    // A copy: completing runs callbacks, which may start or cancel tweens.
    auto running = Running().running;
    int count = 0;
    for (auto& node : running) {
        // Activity is tested on reaching each node, since the change made to an earlier one may
        // have run a callback that cancelled this one.
        if (node->IsActive() && !node->nested && match(*node)) {
            change(*node);
            ++count;
        }
    }
    return count;
}

} // namespace

void detail::Launch(const std::shared_ptr<TweenNode>& node) {
    UpdateHook().Ensure();
    node->createdFrame = Time::FrameCount();
    Running().running.push_back(node);
}

// Rethrows the exception being handled to find its type. With none in flight, the bare throw would
// end the program.
void detail::ReportTweenException() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception("tween", error.what());
    } catch (...) {
        Log::Exception("tween", "unknown exception");
    }
}

Tween Tween::Make(std::function<std::function<void(float)>()> begin, float seconds) {
    auto node = std::make_shared<detail::TweenNode>();
    node->begin = std::move(begin);
    node->duration = seconds;
    detail::Launch(node);
    return Tween(node);
}

// With no begin function and a duration of 0, the node is done on the first step that reaches its
// delay. The action sits in the OnComplete slot: setting OnComplete on the returned handle
// replaces it, and Complete runs it early.
Tween Tween::Call(float delay, std::function<void()> action) {
    Tween tween = Make({}, 0);
    tween.WithDelay(delay).OnComplete(std::move(action));
    return tween;
}

Tween& Tween::WithEase(Ease ease) {
    if (node_) {
        node_->ease = ease;
    }
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    if (node_) {
        node_->delay = seconds;
    }
    return *this;
}

Tween& Tween::WithLoops(int count, LoopMode mode) {
    if (node_) {
        node_->loops = count;
        node_->loopMode = mode;
    }
    return *this;
}

Tween& Tween::WithClock(TimeBase clock) {
    if (node_) {
        node_->clock = clock;
    }
    return *this;
}

Tween& Tween::WithTarget(const Object& target) {
    if (node_) {
        node_->SetTarget(target);
    }
    return *this;
}

Tween& Tween::InGroup(TweenGroup group) {
    if (node_) {
        node_->group = group;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    if (node_) {
        node_->onStart = std::move(action);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (node_) {
        node_->onUpdate = std::move(action);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (node_) {
        node_->onComplete = std::move(action);
    }
    return *this;
}

// Only sets a flag, so it can be called from the tween's own callbacks; the next StepAll takes the
// node off the list.
void Tween::Cancel() const {
    if (node_) {
        node_->Kill();
    }
}

void Tween::Complete() const {
    if (node_ && !node_->TargetGone()) {
        // The local copy keeps the node alive if a callback run by Complete drops or reassigns
        // this handle.
        auto keep = node_;
        keep->Complete();
    }
}

bool Tween::IsActive() const {
    return node_ && node_->IsActive() && !node_->TargetGone();
}

float Tween::Duration() const {
    return node_ ? static_cast<float>(node_->duration) : 0;
}

int Tweens::CancelTarget(const Object& target) {
    return ForEachRunning(
        [&](const detail::TweenNode& node) { return node.target == &target && !node.TargetGone(); },
        [](detail::TweenNode& node) { node.Kill(); });
}

int Tweens::CompleteTarget(const Object& target) {
    return ForEachRunning(
        [&](const detail::TweenNode& node) { return node.target == &target && !node.TargetGone(); },
        [](detail::TweenNode& node) { node.Complete(); });
}

// Looks at top-level nodes alone: a sequence is matched by its own group, whatever groups its
// members were given.
int Tweens::CancelGroup(TweenGroup group) {
    return ForEachRunning([group](const detail::TweenNode& node) { return node.group == group; },
                          [](detail::TweenNode& node) { node.Kill(); });
}

int Tweens::CancelAll() {
    return ForEachRunning([](const detail::TweenNode&) { return true; },
                          [](detail::TweenNode& node) { node.Kill(); });
}

// Counts matches with a change that does nothing, so a tween still waiting out its delay counts as
// well.
bool Tweens::IsTweening(const Object& target) {
    return ForEachRunning(
               [&](const detail::TweenNode& node) { return node.target == &target && !node.TargetGone(); },
               [](detail::TweenNode&) {}) > 0;
}

// A sequence counts as one, however many members it has.
int Tweens::ActiveCount() {
    return ForEachRunning([](const detail::TweenNode& node) { return !node.TargetGone(); },
                          [](detail::TweenNode&) {});
}

} // namespace engine
