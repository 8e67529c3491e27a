/*
 * Builds the nodes that run a behaviour tree, with a factory function in front of each class that
 * returns a plain TreeNode. A parent calls Tick on its children, which brackets Update with Enter
 * and Leave, and turns their statuses into its own; at the bottom a leaf passes the calls on to a
 * task. State that belongs to one run, such as a position or a start time, is reset in Enter, so a
 * node can run again after completing or being aborted. Parents own their children, but tasks and
 * the tree are held by reference and must outlive the nodes.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/Task.h"
#include "engine/behaviour/TreeNode.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine::nodes {
namespace {

class Composite : public TreeNode {
public:
    explicit Composite(TreeNodes children) : children_(std::move(children)) {}

protected:
    // Abort does nothing on a child that is not running, so the whole list can be passed over
    // without asking which children were started.
    void AbortChildren() override {
        for (auto& child : children_) {
            child->Abort();
        }
    }
    TreeNodes children_;
};

/// Children in order while each ends with `goOn`; the first that ends otherwise decides, and if all
/// end with `goOn` so does the node. A sequence goes on while children succeed, a selector while they fail.
class OrderedNode final : public Composite {
public:
    OrderedNode(TreeNodes children, TaskStatus goOn) : Composite(std::move(children)), goOn_(goOn) {}

private:
    void Enter() override { index_ = 0; }
    // Resumes at index_, so children that have ended are not ticked again in this run. With goOn_
    // Success and children that give Success, then Running, the first tick stops at index 1 and
    // the next one starts there. Running differs from goOn_ too, which is why it leaves the loop
    // without advancing. With no children the result is goOn_: an empty sequence succeeds and an
    // empty selector fails.
    TaskStatus Update() override {
        for (; index_ < children_.size(); ++index_) {
            TaskStatus status = children_[index_]->Tick();
            if (status != goOn_) {
                return status;
            }
        }
        return goOn_;
    }
    TaskStatus goOn_;
    std::size_t index_ = 0;
};

/// Every child each tick. By default it fails at the first failure and succeeds when all have
/// succeeded; with `succeedOnAny` the other way round. Children still running when it decides are aborted.
class ParallelNode final : public Composite {
public:
    // The base is constructed first and takes over the nodes, so the size has to come from
    // children_; the parameter has been moved from by then.
    ParallelNode(TreeNodes children, bool succeedOnAny)
        : Composite(std::move(children)), results_(children_.size()), succeedOnAny_(succeedOnAny) {}

private:
    void Enter() override { std::fill(results_.begin(), results_.end(), TaskStatus::Running); }
    // A child that has ended keeps its result and is not ticked again while others still run. If
    // no child decides and none is running, the opposite of the decisive status is returned, so
    // with no children the node succeeds by default and fails with succeedOnAny_.
    TaskStatus Update() override {
        TaskStatus decisive = succeedOnAny_ ? TaskStatus::Success : TaskStatus::Failure;
        bool running = false;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (results_[i] == TaskStatus::Running) {
                results_[i] = children_[i]->Tick();
            }
            if (results_[i] == decisive) {
                // Tick calls Leave but not AbortChildren when a node completes, so the children
                // still running must be stopped here. That includes later ones not yet reached in
                // this tick: if the second of three fails by default, a third left running from
                // the last tick is aborted without another update.
                AbortChildren();
                return decisive;
            }
            running = running || results_[i] == TaskStatus::Running;
        }
        if (running) {
            return TaskStatus::Running;
        }
        return succeedOnAny_ ? TaskStatus::Failure : TaskStatus::Success;
    }
    std::vector<TaskStatus> results_;
    bool succeedOnAny_;
};

/// Runs its child `count` times (for ever when negative), one run a tick at most, so that a child that
/// completes at once cannot spin inside one frame.
class RepeaterNode final : public TreeNode {
public:
    RepeaterNode(std::unique_ptr<TreeNode> child, int count, bool endOnFailure)
        : child_(std::move(child)), count_(count), endOnFailure_(endOnFailure) {}

private:
    void Enter() override { done_ = 0; }
    TaskStatus Update() override {
        // A count of zero succeeds without ever ticking the child.
        if (count_ == 0) {
            return TaskStatus::Success;
        }
        TaskStatus status = child_->Tick();
        if (status == TaskStatus::Running) {
            return status;
        }
        // Without endOnFailure_ a failed run counts like a successful one.
        if (status == TaskStatus::Failure && endOnFailure_) {
            return TaskStatus::Failure;
        }
        ++done_;
        // With a count of 3 the first two completed runs report Running and the third Success. A
        // negative count never passes the first test, so such a node ends by a failure with
        // endOnFailure_ or by being aborted.
        return count_ >= 0 && done_ >= count_ ? TaskStatus::Success : TaskStatus::Running;
    }
    void AbortChildren() override { child_->Abort(); }

    std::unique_ptr<TreeNode> child_;
    int count_;
    int done_ = 0;
    bool endOnFailure_;
};

/// Draws one child by weight each time it is entered and runs that one.
class RandomChoiceNode final : public Composite {
public:
    // Weights match children by position and need not add up to 1, since the draw is scaled by
    // their total. The node needs at least one child and no more weights than children.
    RandomChoiceNode(TreeNodes children, std::vector<float> weights, BehaviourTree& tree)
        : Composite(std::move(children)), weights_(std::move(weights)), tree_(tree) {
        for (float weight : weights_) {
            total_ += weight;
        }
    }

private:
    // Takes weights off the draw until it falls inside one. With weights 1 and 3, a random value
    // of 0.5 gives a draw of 2; that is not below 1, so 1 is taken off and the second child is
    // picked.
    void Enter() override {
        float draw = tree_.random().Value() * total_;
        pick_ = 0;
        // Stopping at the last index makes the last weight catch whatever is left, so rounding in
        // the subtractions cannot push pick_ past the end.
        while (pick_ + 1 < weights_.size() && draw >= weights_[pick_]) {
            draw -= weights_[pick_++];
        }
    }
    TaskStatus Update() override { return children_[pick_]->Tick(); }

    std::vector<float> weights_;
    BehaviourTree& tree_;
    float total_ = 0;
    std::size_t pick_ = 0;
};

// Succeeds once the given seconds have passed since it was entered, by the clock that realTime_
// selects. Enter and the first Update happen in the same tick, so a wait of zero or less ends at
// once.
class WaitNode final : public TreeNode {
public:
    WaitNode(float seconds, bool realTime) : seconds_(seconds), realTime_(realTime) {}

private:
    double Now() const { return realTime_ ? Time::RealNow() : Time::Now(); }
    void Enter() override { start_ = Now(); }
    TaskStatus Update() override {
        return Now() - start_ >= seconds_ ? TaskStatus::Success : TaskStatus::Running;
    }

    float seconds_;
    bool realTime_;
    double start_ = 0;
};

/// Maps the child's completion: `onSuccess` and `onFailure` are what it reports instead.
class DecoratorNode final : public TreeNode {
public:
    DecoratorNode(std::unique_ptr<TreeNode> child, TaskStatus onSuccess, TaskStatus onFailure)
        : child_(std::move(child)), onSuccess_(onSuccess), onFailure_(onFailure) {}

private:
    TaskStatus Update() override {
        TaskStatus status = child_->Tick();
        // Running is passed on unmapped, otherwise the decorator would complete while its child is
        // still at work.
        if (status == TaskStatus::Running) {
            return status;
        }
        return status == TaskStatus::Success ? onSuccess_ : onFailure_;
    }
    void AbortChildren() override { child_->Abort(); }

    std::unique_ptr<TreeNode> child_;
    TaskStatus onSuccess_;
    TaskStatus onFailure_;
};

// Runs a task as a node: entering calls OnStart, each update OnUpdate, and leaving OnEnd, whether
// the task completed or was aborted.
class LeafNode final : public TreeNode {
public:
    LeafNode(Task& task, BehaviourTree& tree) : task_(task), tree_(tree) {}

private:
    void Enter() override {
        // An exception in OnStart is remembered, so that Update, which follows in the same tick,
        // fails without calling OnUpdate. OnEnd is still called, as the node is left in the usual
        // way.
        failed_ = !Guard("OnStart", [this] { task_.OnStart(); });
    }
    TaskStatus Update() override {
        TaskStatus status = TaskStatus::Failure;
        if (!failed_ && !Guard("OnUpdate", [&] { status = task_.OnUpdate(); })) {
            status = TaskStatus::Failure;
        }
        return status;
    }
    void Leave() override {
        // The result is ignored: the node's status is already settled, and an exception here is
        // just logged.
        Guard("OnEnd", [this] { task_.OnEnd(); });
    }

    /// A task's exception is logged like a component's, and the task fails; the tree goes on.
    template <class F>
    bool Guard(const char* hook, F&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("{}.{}.{}", tree_.Name(), task_.TaskName(), hook), error.what());
        } catch (...) {
            Log::Exception(fmt::format("{}.{}.{}", tree_.Name(), task_.TaskName(), hook),
                           "unknown exception");
        }
        return false;
    }

    Task& task_;
    BehaviourTree& tree_;
    bool failed_ = false;
};

} // namespace

std::unique_ptr<TreeNode> Sequence(TreeNodes children) {
    return std::make_unique<OrderedNode>(std::move(children), TaskStatus::Success);
}
std::unique_ptr<TreeNode> Selector(TreeNodes children) {
    return std::make_unique<OrderedNode>(std::move(children), TaskStatus::Failure);
}
std::unique_ptr<TreeNode> Parallel(TreeNodes children, bool succeedOnAny) {
    return std::make_unique<ParallelNode>(std::move(children), succeedOnAny);
}
std::unique_ptr<TreeNode> Repeater(std::unique_ptr<TreeNode> child, int count, bool endOnFailure) {
    return std::make_unique<RepeaterNode>(std::move(child), count, endOnFailure);
}
std::unique_ptr<TreeNode> RandomChoice(TreeNodes children, std::vector<float> weights, BehaviourTree& tree) {
    return std::make_unique<RandomChoiceNode>(std::move(children), std::move(weights), tree);
}
std::unique_ptr<TreeNode> Wait(float seconds, bool realTime) {
    return std::make_unique<WaitNode>(seconds, realTime);
}
std::unique_ptr<TreeNode> Inverter(std::unique_ptr<TreeNode> child) {
    return std::make_unique<DecoratorNode>(std::move(child), TaskStatus::Failure, TaskStatus::Success);
}
// Both completions become Success, but a running child still reports Running.
std::unique_ptr<TreeNode> Succeeder(std::unique_ptr<TreeNode> child) {
    return std::make_unique<DecoratorNode>(std::move(child), TaskStatus::Success, TaskStatus::Success);
}
std::unique_ptr<TreeNode> Leaf(Task& task, BehaviourTree& tree) {
    return std::make_unique<LeafNode>(task, tree);
}

} // namespace engine::nodes
