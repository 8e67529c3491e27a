#pragma once

// Behaviour trees as data: one JSON object a tree.
//
//   {
//     "name": "femaleBoss",                  optional; used in logs (default: the source's name)
//     "seed": 7,                             optional; else each instance draws one from Random::Shared
//     "variables": {                         optional; shared variables and their first values
//       "isWakeUp": false,                   a bare value: bool, int (1), float (1.5), string, vec3 ([x, y,
//       z]) "speed": {"type": "float", "value": 2}  or an explicit type: bool, int, float, string, vec3
//     },
//     "root": NODE
//   }
//
// A NODE is an object with either "task" (a leaf) or "type" (a composite or decorator), and an optional
// "name" shown in error messages:
//
//   {"task": "MovingArround",                a class registered with TaskRegistry under that name
//    "fields": {"speed": 2.5},               values of the fields the task lists in Task::Fields
//    "bind": {"isAttackMelee": "melee"}}     Shared fields bound to the tree variable of that name;
//                                            a variable no declaration made is created at its first binding,
//                                            of the field's type (this is how object references get in)
//   {"type": "sequence", "children": [...]}  children in order while they succeed
//   {"type": "selector", "children": [...]}  children in order while they fail
//   {"type": "parallel", "children": [...], "succeedOnAny": false}
//                                            every child each tick: fails at the first failure, succeeds when
//                                            all succeeded (with succeedOnAny: the reverse); aborts the rest
//   {"type": "repeater", "child": NODE, "count": 3, "endOnFailure": false}
//                                            runs the child count times (no count: for ever), at most one run
//                                            a tick; with endOnFailure a failing run fails the repeater
//   {"type": "random", "children": [...], "weights": [1, 2]}
//                                            draws one child when entered (equal weights when none are given)
//   {"type": "wait", "seconds": 1.5, "realTime": false}
//                                            running until that many seconds of game (or real) time passed
//   {"type": "inverter", "child": NODE}      success and failure swapped
//   {"type": "succeeder", "child": NODE}     success whatever the child's outcome
//
// A composite ticks its running child again on the next frame; a child that completes hands over to the
// next one within the same tick. Unknown node types, task names, field names and wrong value types are
// reported by source, node path and reason, and the tree is refused.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BehaviourTree;
class TreeNode;
class TreeVariable;
struct TreeNodeSpec;

/// A parsed, checked tree: the editor asset that instances are made from.
class BehaviourTreeAsset {
public:
    /// The tree in `json`; null (with every problem logged) when it is malformed. `source` names it in
    /// messages, usually the file's path. Register the tasks before parsing.
    static std::shared_ptr<const BehaviourTreeAsset> Parse(std::string_view json, std::string source);
    static std::shared_ptr<const BehaviourTreeAsset> LoadFile(const std::string& path);

    ~BehaviourTreeAsset();
    const std::string& Name() const { return name_; }
    /// A new instance with its own tasks and variables; `seed` overrides the asset's.
    std::unique_ptr<BehaviourTree> Instantiate(std::optional<std::uint64_t> seed = std::nullopt) const;

private:
    BehaviourTreeAsset();
    std::unique_ptr<BehaviourTree> Build(std::uint64_t seed, std::vector<std::string>& errors) const;
    static std::unique_ptr<TreeNode> BuildNode(const TreeNodeSpec& spec, BehaviourTree& tree,
                                               std::vector<std::string>& errors);
    static std::unique_ptr<TreeNode> BuildTask(const TreeNodeSpec& spec, BehaviourTree& tree,
                                               std::vector<std::string>& errors);

    std::string name_;
    std::optional<std::uint64_t> seed_;
    std::vector<std::unique_ptr<TreeVariable>> variables_;
    std::unique_ptr<TreeNodeSpec> root_;
};

} // namespace engine
