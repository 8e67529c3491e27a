// The season's saved records and its roll-over.
#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/tables/BattlePassConfig.h"
#include "data/tables/BattlePassRewardConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "lobby/menu/StartMenu.h"

#include <nlohmann/json.hpp>

namespace Grimhollow {
namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Shared();
}

// The saved object of one record per number; an unreadable text is reported and read as empty, so the
// caller starts that record afresh.
nlohmann::ordered_json ReadObject(const char* key) {
    auto text = Store().Get(key);
    if (!text) {
        return nlohmann::ordered_json::object();
    }
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("{} cannot be read; it starts afresh", key);
        return nlohmann::ordered_json::object();
    }
    return json;
}

// A missing field or one that is not a boolean reads as false, that is, not claimed.
bool Flag(const nlohmann::ordered_json& entry, const char* name) {
    auto found = entry.find(name);
    return found != entry.end() && found->is_boolean() && found->get<bool>();
}

// Accepts the text only when all of it is a number: "12" gives 12, "12a" gives -1. An empty or too
// large number throws and also gives -1, which LoadClaims skips.
int Number(const std::string& text) {
    try {
        std::size_t used = 0;
        int value = std::stoi(text, &used);
        return used == text.size() ? value : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

void BattlePassManager::LoadClaims() {
    auto seasons = Seasons();
    // On a first run the first season of the table is chosen. This must come before RewardRows
    // below, which selects rows by the stored id.
    if (!Store().Has(keyBPID) && !seasons.empty()) {
        Store().Set(keyBPID, seasons.front().battleId);
    }
    // Every week row of every season has its entry; saved entries keep their flags.
    weekRewardDic.clear();
    auto weeks = ReadObject(keyWeekRewardID);
    for (auto& [name, entry] : weeks.items()) {
        if (int id = Number(name); id >= 0 && entry.is_object()) {
            weekRewardDic[id] = {Flag(entry, "isClaimNormal"), Flag(entry, "isClaimElite")};
        }
    }
    for (const auto& group : seasons) {
        for (const auto* row : group.data) {
            // Adds an unclaimed entry only where none exists, so the flags read above survive.
            weekRewardDic.try_emplace(row->Id);
        }
    }
    SaveWeekClaims();

    bpRewardDic.clear();
    auto tiers = ReadObject(keyBPReward);
    for (auto& [name, entry] : tiers.items()) {
        if (int number = Number(name); number >= 0 && entry.is_object()) {
            bpRewardDic[number] = {Flag(entry, "isFreeClaim"), Flag(entry, "isPremiumClaim")};
        }
    }
    // Tier claims cover the current season alone, since their key is just the tier number; hence
    // they are rebuilt when the season changes. Week claims are keyed by row id across all seasons
    // and stay.
    for (const auto* row : RewardRows()) {
        bpRewardDic.try_emplace(row->Tier);
    }
    SaveTierClaims();
}

// Starts every tier of the stored season as unclaimed. The new season id must be stored first, or
// the old season's tiers would be listed.
void BattlePassManager::RebuildTierClaims() {
    bpRewardDic.clear();
    for (const auto* row : RewardRows()) {
        bpRewardDic.try_emplace(row->Tier);
    }
    SaveTierClaims();
}

void BattlePassManager::SaveTierClaims() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [number, claim] : bpRewardDic) {
        // JSON object keys are text, so the number is written as a string and LoadClaims turns it
        // back with Number.
        json[std::to_string(number)] = {{"isFreeClaim", claim.isFreeClaim},
                                        {"isPremiumClaim", claim.isPremiumClaim}};
    }
    Store().Set(keyBPReward, json.dump());
}

void BattlePassManager::SaveWeekClaims() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [id, claim] : weekRewardDic) {
        json[std::to_string(id)] = {{"isClaimNormal", claim.isClaimNormal},
                                    {"isClaimElite", claim.isClaimElite}};
    }
    Store().Set(keyWeekRewardID, json.dump());
}

// Runs once a process, at start-up: a season that ends while the game runs rolls over at the next start.
void BattlePassManager::CheckSeason() {
    auto seasons = Seasons();
    std::string saved = SeasonId();
    auto current = std::find_if(seasons.begin(), seasons.end(),
                                [&](const GroupBattlePass& g) { return g.battleId == saved; });
    if (current == seasons.end() && !seasons.empty()) {
        // A season the tables no longer hold: the first one stands in, with its claims.
        engine::Log::Error("Saved season {} is not in the tables; {} is used", saved,
                           seasons.front().battleId);
        Store().Set(keyBPID, seasons.front().battleId);
        // The search result must follow the replacement, or the roll-over below would take this
        // season for one without a successor.
        current = seasons.begin();
        RebuildTierClaims();
    }
    auto day = SeasonDay();
    if (UserData::isStartBattlePass().Value() && day) {
        // The start lies in the future, for example after the clock was set back: the pass is
        // switched off for this run and its records stay.
        if (*day < 0) {
            StartMenu::isEnableBP = false;
        } else if (*day >= SeasonDays) {
            // With no entries in memory, tier claims of the finished season are refused; a
            // following season fills the map again below.
            bpRewardDic.clear();
            // The end test comes first because stepping past the end iterator is undefined.
            if (current == seasons.end() || std::next(current) == seasons.end()) {
                StartMenu::isEnableBP = false; // the last season is over: the pass ends for good
            } else {
                Store().Delete(QuestManager::StorageKey);
                // The new season starts at the present day, not where the old one ended. A player
                // away for several seasons therefore moves on by one.
                Store().Set(keyBP, CurrentTime().ToDayText());
                // Stored before the two rebuilding calls below, since both pick their rows by this
                // id.
                Store().Set(keyBPID, std::next(current)->battleId);
                UserData::BattlePassToken().SetValue(0);
                UserData::isPremiumPass().SetValue(false);
                RebuildTierClaims();
                QuestManager::ReLoadQuestDataByBattlePass();
            }
        }
    }
    // Runs in every case, because the tier is derived from the token balance; after a roll-over it
    // is worked out from 0 tokens.
    ReCalculatorTierLevel();
}

} // namespace Grimhollow
