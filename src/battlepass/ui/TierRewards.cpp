/*
 * Adds up the rewards of several tiers for display and turns the sum into text; it pays nothing.
 * AddFree and AddPremium split a row into type and value, and Add sorts them by the same words as
 * BattlePassManager::GrantReward, so the two must change together.
 */
#include "battlepass/ui/TierRewards.h"

#include "data/tables/BattlePassRewardConfig.h"
#include "data/texts/CountText.h"
#include "data/texts/Localization.h"
#include "lobby/LobbyText.h"

#include <charconv>

namespace Grimhollow {

namespace {

// Text without a leading number, or with one too large for int, leaves the 0.
int Number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void TierRewards::AddFree(const Tolvane::BattlePassRewardConfigData& row) {
    Add(row.FreeRewardType == "Gold" ? "Gold" : "Diamond", row.FreeRewardQuantily);
}

void TierRewards::AddPremium(const Tolvane::BattlePassRewardConfigData& row) {
    std::size_t type = 0, value = 0;
    for (;;) {
        std::size_t typeEnd = row.PremiumRewardType.find(';', type);
        // Both lists are walked in step: "Gold;Gun" with "100;3" adds 100 gold, then gun 3. At the
        // last entry the end is npos, and substr takes the rest.
        std::size_t valueEnd = row.PremiumRewardQuantily.find(';', value);
        Add(row.PremiumRewardType.substr(type, typeEnd - type),
            row.PremiumRewardQuantily.substr(value, valueEnd - value));
        // The shorter list ends the walk, so a type without a value is not added.
        if (typeEnd == std::string::npos || valueEnd == std::string::npos) {
            return;
        }
        type = typeEnd + 1;
        value = valueEnd + 1;
    }
}

void TierRewards::Add(const std::string& type, const std::string& value) {
    if (type == "Gold") {
        gold += Number(value);
    } else if (type == "Diamond") {
        diamonds += Number(value);
    } else if (type == "Gun") {
        // The value names a gun here, so it is listed, not summed.
        guns.push_back(Number(value));
    } else {
        heal += Number(value);
    }
}

std::string TierRewards::Text() const {
    std::string text;
    auto line = [&text](const std::string& part) { text += (text.empty() ? "" : "\n") + part; };
    for (auto [amount, key] : {std::pair{gold, "battlepass.gold"},
                               {diamonds, "battlepass.diamond"},
                               {heal, "battlepass.firstaid"}}) {
        // Kinds that add up to 0 get no line, so an empty sum gives empty text.
        if (amount != 0) {
            line(AmountText(key, amount));
        }
    }
    for (int gun : guns) {
        line(LobbyText("gun." + std::to_string(gun)));
    }
    return text;
}

std::string TierRewards::AmountText(const std::string& key, std::int64_t amount) {
    auto& texts = Ultility::Localization::Localization::Instance();
    return Ultility::Localization::CountText(LobbyText(key), texts.LocalizationLanguage(), amount);
}

} // namespace Grimhollow
