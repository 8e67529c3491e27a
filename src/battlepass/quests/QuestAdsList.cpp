/*
 * Decides which open quests of a week are offered for completion by a video. CheckAdsList draws a
 * new random selection, reloads the saved one or empties it, depending on the scheduled moment and
 * the countdown in the profile. IsAdRow then answers for a single row from the resulting lists,
 * the countdown, the claim flag and the watched records, so the lists have to be settled first.
 */
#include "battlepass/quests/QuestAdsList.h"

#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/profile/UserAdsData.h"
#include "data/profile/UserEventsScheduled.h"
#include "data/tables/QuestConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "services/remote/FirebaseRemoteConfigManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Grimhollow {
namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Shared();
}

// The tuning in force: the remote record once fetched, the built-in one before.
int Tuning(const char* member) {
    auto* remote = Tolvane::FirebaseRemoteConfigManager::Instance();
    if (remote == nullptr) {
        return 0;
    }
    const auto& record = remote->AdsBattlePassConfigSO();
    auto found = record.find(member);
    // A member that is missing or not an integer gives 0; used as a count, that leaves its list
    // empty.
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::vector<std::string> Read(const char* key) {
    std::vector<std::string> ids;
    auto text = Store().Get(key);
    if (!text) {
        return ids;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so ends in the warning below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        engine::Log::Warning("{} cannot be read; no quest is offered for a video", key);
        return ids;
    }
    for (const auto& id : json) {
        if (id.is_string()) {
            ids.push_back(id.get<std::string>());
        }
    }
    return ids;
}

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ClearWatched() {
    if (auto ads = UserData::AdsData().Value()) {
        ads->ClearWatchedAdsQuest();
    }
}

} // namespace

void QuestAdsList::CheckAdsList(bool allowNewAdsList, const std::string& weekId) {
    if (!allowNewAdsList) {
        return;
    }
    auto events = UserData::NextEventScheduled().Value();
    bool open = events && events->RecoverAdsQuestItem > engine::DateTime::Now();
    // A draw is due when there is no schedule or its moment has passed. Before that moment, a
    // running countdown means the saved lists still apply, while a countdown at zero empties them
    // until the next draw.
    if (!open) {
        UserData::AdsQuestTime().SetValue(0);
        Draw(weekId);
    } else if (UserData::AdsQuestTime().Value() > 0) {
        Load();
    } else {
        listAdsFree.clear();
        listAdsPremium.clear();
        ClearWatched();
        Save();
    }
}

void QuestAdsList::Draw(const std::string& weekId) {
    UserData::AdsQuestTime().SetValue(Tuning("TimeAdQuest"));
    listAdsFree.clear();
    listAdsPremium.clear();
    ClearWatched();
    std::vector<std::pair<float, const Tolvane::QuestConfigData*>> drawn;
    for (const auto* row : QuestManager::SeasonRows()) {
        if (row->QuestTime == weekId) {
            drawn.emplace_back(engine::Random::Shared().Value(), row);
        }
    }
    // Sorting by the random number alone shuffles the week's rows, so the loop below can simply
    // take the first open ones of each tier.
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Negative counts are raised to 0 before the cast, because a negative int would turn into a
    // huge size and lift the limit.
    const std::size_t freeCount = static_cast<std::size_t>(std::max(Tuning("BPFreeAdQuestCount"), 0));
    const std::size_t premiumCount = static_cast<std::size_t>(std::max(Tuning("BPPremiumAdQuestCount"), 0));
    for (const auto& [order, row] : drawn) {
        if (!QuestManager::IsOpen(row->Id)) {
            continue;
        }
        bool free = row->QuestTier == Tolvane::QuestTierType::Free;
        auto& list = free ? listAdsFree : listAdsPremium;
        // A full list does not end the loop, since the other tier may still have room: with counts
        // of 2 and 1, a third free row is passed over and a later premium row can still enter.
        if (list.size() < (free ? freeCount : premiumCount)) {
            list.push_back(row->Id);
        }
    }
    Save();
    if (auto events = UserData::NextEventScheduled().Value()) {
        events->SetRecoverAdsQuestItem();
    }
}

void QuestAdsList::Load() {
    listAdsFree = Read(keyFree);
    listAdsPremium = Read(keyPremium);
}

void QuestAdsList::Save() const {
    Store().Set(keyFree, nlohmann::json(listAdsFree).dump());
    Store().Set(keyPremium, nlohmann::json(listAdsPremium).dump());
}

bool QuestAdsList::IsAdRow(const Tolvane::QuestConfigData& row) const {
    if (UserData::AdsQuestTime().Value() <= 0 || QuestManager::Goal(row.Id).hasClaimed) {
        return false;
    }
    auto ads = UserData::AdsData().Value();
    if (row.QuestTier == Tolvane::QuestTierType::Free) {
        return Listed(listAdsFree, row.Id) && !(ads && ads->IsInWatchedAdsFree(row.Id));
    }
    return Listed(listAdsPremium, row.Id) && !(ads && ads->IsInWatchedAdsPremium(row.Id));
}

} // namespace Grimhollow
