#pragma once

#include "engine/core/Object.h"
#include "engine/core/TimeBase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenGroup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

/// One tween or sequence as the tween engine runs it. Internal to the tween folder: the game holds Tween
/// and Sequence handles.
struct TweenNode {
    struct Child {
        double at;
        std::shared_ptr<TweenNode> node;
    };
    struct Callback {
        double at;
        std::function<void()> action;
    };

    TweenNode();
    ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // What to play. `begin` runs once, when the delay is over: it reads the start value and returns the
    // function that writes the value at an eased progress.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::vector<Child> children;
    std::vector<Callback> callbacks;
    bool isSequence = false;
    double duration = 0; ///< seconds of one cycle (for a sequence, the span of its members)
    double delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1; ///< cycles; negative for endless
    LoopMode loopMode = LoopMode::Restart;
    TimeBase clock = TimeBase::Game;
    TweenGroup group = TweenGroup::Gameplay;
    const Object* target = nullptr;
    LifeToken* targetLife = nullptr;
    std::function<void()> onStart, onUpdate, onComplete;

    // Where it is.
    double elapsed = 0;
    std::int64_t createdFrame = 0;
    std::int64_t cycle = -1;
    double lastPosition = -1;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;

    void SetTarget(const Object& object);
    bool TargetGone() const { return targetLife != nullptr && !targetLife->IsAlive(); }
    /// Seconds from creation to the end; infinite for endless loops.
    double Total() const;
    bool IsActive() const { return !killed && !completed; }
    /// Plays the node at `time` seconds after it began (its delay included).
    void Goto(double time);
    /// Jumps to the end of the current cycle (of the last one, when the loops are counted) and completes.
    void Complete();
    void Kill() { killed = true; }

private:
    void Start();
    void Evaluate(double position, bool backward);
    void EvaluateChildren(double position, bool backward);
    void Rewind();
};

/// Registers a new node with the tween engine, which steps it from the frame after this one.
void Launch(const std::shared_ptr<TweenNode>& node);
/// Logs an exception escaping a tween callback (call inside a catch block).
void ReportTweenException() noexcept;

} // namespace engine::detail
