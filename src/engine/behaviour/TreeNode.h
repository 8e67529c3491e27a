#pragma once

#include "engine/behaviour/TaskStatus.h"

#include <memory>
#include <vector>

namespace engine {

class BehaviourTree;
class Task;

/// A node of a tree instance (internal to the behaviour library). A tick enters the node when it is
/// not running, updates it, and leaves it when it completes; Abort leaves a running node early.
class TreeNode {
public:
    virtual ~TreeNode() = default;

    TaskStatus Tick() {
        if (!running_) {
            running_ = true;
            Enter();
        }
        TaskStatus status = Update();
        if (status != TaskStatus::Running) {
            running_ = false;
            Leave();
        }
        return status;
    }
    void Abort() {
        if (running_) {
            running_ = false;
            AbortChildren();
            Leave();
        }
    }
    bool IsRunning() const { return running_; }

protected:
    virtual void Enter() {}
    virtual TaskStatus Update() = 0;
    virtual void Leave() {}
    virtual void AbortChildren() {}

private:
    bool running_ = false;
};

using TreeNodes = std::vector<std::unique_ptr<TreeNode>>;

/// The node kinds; their rules are described with the data format in BehaviourTreeAsset.h.
namespace nodes {
std::unique_ptr<TreeNode> Sequence(TreeNodes children);
std::unique_ptr<TreeNode> Selector(TreeNodes children);
std::unique_ptr<TreeNode> Parallel(TreeNodes children, bool succeedOnAny);
std::unique_ptr<TreeNode> Repeater(std::unique_ptr<TreeNode> child, int count, bool endOnFailure);
std::unique_ptr<TreeNode> RandomChoice(TreeNodes children, std::vector<float> weights, BehaviourTree& tree);
std::unique_ptr<TreeNode> Wait(float seconds, bool realTime);
std::unique_ptr<TreeNode> Inverter(std::unique_ptr<TreeNode> child);
std::unique_ptr<TreeNode> Succeeder(std::unique_ptr<TreeNode> child);
std::unique_ptr<TreeNode> Leaf(Task& task, BehaviourTree& tree);
} // namespace nodes

} // namespace engine
