#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class BehaviourTreeAsset;

/// Runs a behaviour tree on its object: one tick a frame from OnUpdate while enabled.
class BehaviourTreeRunner : public Component {
public:
    /// Enabling the component (re)starts the tree.
    bool startWhenEnabled = true;
    /// Disabling only pauses the tree, which goes on where it was; otherwise disabling ends its tasks.
    bool pauseWhenDisabled = false;
    /// A tree whose root completes starts again from the root on the next frame.
    bool restartWhenComplete = false;
    /// Ticks while the time scale is 0 (behind a pause or result screen); off freezes the tree there.
    bool tickWhenTimeStopped = true;

    /// Gives the component a new instance of `asset` (null removes the tree) and wakes its tasks.
    /// The tree starts now when the component is enabled and startWhenEnabled is set.
    void SetTree(const std::shared_ptr<const BehaviourTreeAsset>& asset);
    BehaviourTree* Tree() const { return tree_.get(); }

    /// Starts from the root on the next frame; StopTree ends the running tasks.
    void StartTree();
    void StopTree();
    bool IsRunning() const { return tree_ && tree_->IsRunning(); }

    bool HasVariable(std::string_view name) const { return tree_ && tree_->Variables().Has(name); }
    template <class T>
    std::optional<T> GetVariable(std::string_view name) const {
        return tree_ ? tree_->Variables().Get<T>(name) : std::nullopt;
    }
    /// False without a tree or when the variable holds another type.
    template <class T>
    bool SetVariable(std::string_view name, T value) {
        return tree_ && tree_->Variables().Set<T>(name, std::move(value));
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<BehaviourTree> tree_;
};

} // namespace engine
