#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace Grimhollow {

/// The divine shield of the blade that carries it.
struct BuffDivineShieldConfig {
    float effectTime = 0;   ///< seconds the shield holds once armed
    int hitIgnoreCount = 0; ///< blows it absorbs before it drops early
    float cooldown = 0;     ///< seconds before it can arm again

    static std::shared_ptr<BuffDivineShieldConfig> Builtin();
    void Overwrite(const nlohmann::json& text);
};

} // namespace Grimhollow
