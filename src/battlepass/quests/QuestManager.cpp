/*
 * Keeps the progress of the season's quests and pays their token rewards. One record per quest id
 * (value, goal, claimed flag) lives in questValueDic and is written whole to the key-value store
 * as JSON after a change made here. OnStart waits for the season to be settled, then BuildQuests
 * loads the records, adds missing ones and creates the quest objects of the running half. Game
 * events enter through Raise and reach the triggers registered under the same key. Claiming or
 * skipping a quest ends in MarkClaimed, which hands the tokens to BattlePassManager.
 */
#include "battlepass/QuestManager.h"

#include "battlepass/BattlePassManager.h"
#include "battlepass/quests/QuestKinds.h"
#include "data/UserData.h"
#include "data/profile/UserAdsData.h"
#include "data/tables/QuestConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "services/tracking/TolProjectTrackingTemplates.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Grimhollow {
namespace {

using Tolvane::QuestTierType;
using Tolvane::Tracking::TolProjectTrackingTemplates;

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Shared();
}

// A free row is open to everybody; a row of any other tier needs the premium pass at the moment of
// the call.
bool Allowed(const Tolvane::QuestConfigData& row) {
    return row.QuestTier == QuestTierType::Free || UserData::isPremiumPass().Value();
}

void MarkClaimed(const Tolvane::QuestConfigData& row) {
    auto& goal = QuestManager::Goal(row.Id);
    // A claimed quest also reads as full. This matters for a skip, where the value was still below
    // the goal.
    goal.value = goal.goalValue;
    goal.hasClaimed = true;
    // The claim is recorded before the tokens are added, so whatever the token change sets off
    // already finds the quest claimed.
    QuestManager::SaveData();
    BattlePassManager::UpdateToken(row.QuestReward);
}

} // namespace

void QuestManager::Raise(const std::string& key, const QuestDataTransfer& data) {
    if (IsInstanceValid()) {
        Instance()->InvokeEventTrigger(key, data);
    }
}

// An event whose key has no trigger is ignored. The list size is read again on each pass, so a
// trigger added under the same key during the loop also runs for this event.
void QuestManager::InvokeEventTrigger(const std::string& key, const QuestDataTransfer& data) {
    auto found = questTriggerDic.find(key);
    if (found == questTriggerDic.end()) {
        return;
    }
    // A trigger may register another; iterate by index over the list as it stands.
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        found->second[i](data);
    }
}

void QuestManager::RegisterValueChange(const std::string& keyDic, Trigger trigger) {
    questTriggerDic[keyDic].push_back(std::move(trigger));
}

// "Week1" means the first half of the season and any other text the second half. In a season of 14
// days, day 6.9 belongs to "Week1" and day 7.0 to the other half; from day 14 on neither is
// active. A negative day would pass as "Week1", so BuildQuests rejects it beforehand.
bool QuestManager::CheckQuestActive(double day, const std::string& questTime) {
    double half = BattlePassManager::SeasonDays / 2;
    return questTime == "Week1" ? day < half : day >= half && day < BattlePassManager::SeasonDays;
}

std::vector<const Tolvane::QuestConfigData*> QuestManager::SeasonRows() {
    // The pointers refer to rows inside the table's own array and must not outlive it.
    std::vector<const Tolvane::QuestConfigData*> rows;
    auto table = Tolvane::QuestConfig::Instance();
    if (!table) {
        return rows;
    }
    std::string season = BattlePassManager::SeasonId();
    for (const auto& row : table->dataArray) {
        if (row.BattlePassId == season) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// A goal that does not start with a whole number is 0: the quest counts nothing.
int QuestManager::GoalOf(const Tolvane::QuestConfigData& row) {
    std::string_view text = row.QuestValue;
    // Only the part before the first ';' counts: "5;10" gives 5, and without a ';' the whole text
    // is kept.
    text = text.substr(0, text.find(';'));
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int also fails the conversion and gives 0; a negative one such as
    // "-3" is raised to 0.
    return result.ec == std::errc() ? std::max(value, 0) : 0;
}

// Asking for an unknown id adds a default record, which the next SaveData then writes out.
QuestGoal& QuestManager::Goal(const std::string& id) {
    return questValueDic[id];
}

// Open and complete exclude each other: 3 of 5 is open, 5 of 5 is complete, and a claimed quest is
// neither. A value past the goal, such as 6 of 5, would also be neither, so code that counts must
// stop at the goal.
bool QuestManager::IsOpen(const std::string& id) {
    const auto& goal = Goal(id);
    return !goal.hasClaimed && goal.value < goal.goalValue;
}

bool QuestManager::IsComplete(const std::string& id) {
    const auto& goal = Goal(id);
    return !goal.hasClaimed && goal.value == goal.goalValue;
}

// Replaces all progress with fresh records. SeasonRows selects by the stored season id, so a
// roll-over must store the new id before calling this.
void QuestManager::ReLoadQuestDataByBattlePass() {
    questValueDic.clear();
    for (const auto* row : SeasonRows()) {
        // The login quest starts at 1, the current session being its first login; with a goal of 1
        // it can be claimed at once.
        questValueDic[row->Id] = {row->QuestKey == QuestKeyName::LoginGame ? 1 : 0, GoalOf(*row), false};
    }
    SaveData();
}

void QuestManager::LoadData() {
    isFirstLoadData = false;
    questValueDic.clear();
    auto text = Store().Get(StorageKey);
    if (!text) {
        isFirstLoadData = true;
        return;
    }
    // With exceptions turned off, text that cannot be parsed yields a value that is not an object,
    // so the test below catches it too.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("{} cannot be read; the quests start afresh", StorageKey);
        isFirstLoadData = true;
        return;
    }
    for (auto& [id, entry] : json.items()) {
        QuestGoal goal;
        goal.value = entry.value("value", 0);
        goal.goalValue = entry.value("goalValue", 0);
        goal.hasClaimed = entry.value("hasClaimed", false);
        questValueDic[id] = goal;
    }
}

void QuestManager::SaveData() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [id, goal] : questValueDic) {
        json[id] = {{"value", goal.value}, {"goalValue", goal.goalValue}, {"hasClaimed", goal.hasClaimed}};
    }
    Store().Set(StorageKey, json.dump());
}

bool QuestManager::ClaimQuest(const Tolvane::QuestConfigData& row) {
    // Tested at the moment of paying: a claim that waited behind an advertisement finds it already paid.
    if (!Allowed(row) || !IsComplete(row.Id)) {
        return false;
    }
    MarkClaimed(row);
    TolProjectTrackingTemplates::TrackBattlePassClaimQuest(static_cast<int>(row.QuestTier), row.QuestTime);
    return true;
}

// Pays diamonds to finish a quest that is still open; a completed one is left to ClaimQuest. A
// balance equal to the price is enough. The diamonds are taken after all tests have passed, so a
// refused skip costs nothing.
bool QuestManager::SkipQuest(const Tolvane::QuestConfigData& row) {
    if (!Allowed(row) || !IsOpen(row.Id) || UserData::Diamond().Value() < row.QuestDiamond) {
        return false;
    }
    UserData::Diamond().SetValue(UserData::Diamond().Value() - row.QuestDiamond);
    MarkClaimed(row);
    TolProjectTrackingTemplates::TrackBattlePassSkipQuest(static_cast<int>(row.QuestTier), row.QuestTime);
    return true;
}

// A quest that reached its goal while it was offered still takes its video (the offer is then used up),
// but a claimed one is final: its video would make it claimable, and so paid, again.
bool QuestManager::CompleteQuestByAd(const Tolvane::QuestConfigData& row) {
    if (Goal(row.Id).hasClaimed) {
        return false;
    }
    if (auto ads = UserData::AdsData().Value()) {
        row.QuestTier == QuestTierType::Free ? ads->AddFreeAdsWatched(row.Id)
                                             : ads->AddPremiumAdsWatched(row.Id);
    }
    auto& goal = Goal(row.Id);
    // The quest becomes claimable but stays unclaimed: the tokens are paid later by ClaimQuest,
    // which also tests the pass.
    goal.value = goal.goalValue;
    SaveData();
    return true;
}

void QuestManager::BuildQuests() {
    // Triggers of an earlier build go first, or they would run beside the new ones.
    questTriggerDic.clear();
    LoadData();
    auto rows = SeasonRows();
    for (const auto* row : rows) {
        // A row the saved record lacks (a table of a newer version) gets its goal; the rest keep theirs.
        if (!questValueDic.contains(row->Id)) {
            questValueDic[row->Id] = {row->QuestKey == QuestKeyName::LoginGame ? 1 : 0, GoalOf(*row), false};
        }
    }
    SaveData();
    engine::Log::Info("Battle Pass start time: {}", Store().GetString(BattlePassManager::keyBP));
    std::string season = BattlePassManager::SeasonId();
    for (const auto* row : rows) {
        auto day = BattlePassManager::SeasonDay();
        // Without a readable start date, or before the start, no row can be active, so the loop
        // ends instead of skipping one row.
        if (!day || *day < 0) {
            break;
        }
        // The login quest is built in either half of the season.
        if (!CheckQuestActive(*day, row->QuestTime) && row->QuestKey != QuestKeyName::LoginGame) {
            continue;
        }
        auto& object =
            engine::GameObject::Create(row->QuestKey + "_" + season + "_" + row->QuestTime, transform());
        Quest* quest = Quest::AddKind(row->QuestKey, object);
        if (quest == nullptr) {
            engine::Log::Warning("{}_ quest key not find", row->QuestKey);
            engine::GameObject::Destroy(object);
            continue;
        }
        quest->Initialized(*row, *this);
    }
    // Raised after the loop, because only triggers registered by now can hear it.
    InvokeEventTrigger(QuestKeyName::LoginGame, {});
    isReady = true;
}

// Clears the memory only; the stored record stays and LoadData reads it again.
void QuestManager::ResetState() {
    isReady = false;
    questValueDic.clear();
    Quest::ResetProcessState();
}

void QuestManager::OnCreated() {
    GlobalReference::OnCreated();
}

// The quests wait for the season check, which may roll the season over and rebuild the saved progress;
// the waits are polled each frame so that both wake on the unlock day in mid-run.
void QuestManager::OnStart() {
    // The instance is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the temporary lambda, which is gone by the time the routine
    // resumes.
    Run([](QuestManager* self) -> engine::Routine {
        co_await engine::Until{[] { return BattlePassManager::HasSeasonStart(); }};
        co_await engine::Until{
            [] { return UserData::isStartBattlePass().Value() && BattlePassManager::IsReady; }};
        self->BuildQuests();
    }(this));
}

} // namespace Grimhollow
