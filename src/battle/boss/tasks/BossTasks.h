#pragma once

#include <memory>
#include <string_view>

namespace engine {
class BehaviourTreeAsset;
}

namespace Grimhollow {

/// The boss trees' tasks under the names tree data uses, and the trees themselves.
class BossTasks {
public:
    /// Registers every boss task; harmless to call again.
    static void Register();
    /// The tree resource `name` (tasks registered first), parsed once; null with the reason logged.
    static std::shared_ptr<const engine::BehaviourTreeAsset> LoadTree(std::string_view name);
};

} // namespace Grimhollow
