#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Grimhollow::Config {

/// The battle pass's ad-claimable quests.
struct AdsBattlePassConfigSO {
    int BPFreeAdQuestCount = 0;    ///< ad-claimable quests on the free list
    int BPPremiumAdQuestCount = 0; ///< ad-claimable quests on the premium list
    int TimeAdQuest = 0;           ///< seconds the ad quests stay after a draw

    static std::shared_ptr<AdsBattlePassConfigSO> Builtin();
    std::string ToJSON() const;
    void Overwrite(const nlohmann::json& text);
};

} // namespace Grimhollow::Config
