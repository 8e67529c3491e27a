#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tolvane {
struct BattlePassRewardConfigData;
}

namespace Grimhollow {

/// What a set of tiers gives, summed by kind: the claim-all and buy-tier panels show it before the player
/// commits. Amounts of one kind add up; each gun stays its own entry.
struct TierRewards {
    std::int64_t gold = 0, diamonds = 0, heal = 0;
    std::vector<int> guns;

    /// The tier's free reward: gold, or diamonds for any other word.
    void AddFree(const Tolvane::BattlePassRewardConfigData& row);
    /// Every ";" entry of the tier's premium reward.
    void AddPremium(const Tolvane::BattlePassRewardConfigData& row);
    bool Empty() const { return gold == 0 && diamonds == 0 && heal == 0 && guns.empty(); }
    /// One kind a line, in the chosen language; guns by name.
    std::string Text() const;
    /// An amount of one kind ("battlepass.gold", "battlepass.diamond", "battlepass.firstaid") as the chosen
    /// language counts it: "1 diamond", "5 diamonds", Russian "5 алмазов".
    static std::string AmountText(const std::string& key, std::int64_t amount);

private:
    void Add(const std::string& type, const std::string& value);
};

} // namespace Grimhollow
