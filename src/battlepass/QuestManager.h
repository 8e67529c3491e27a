#pragma once

#include "battlepass/QuestDataTransfer.h"
#include "engine/core/Ref.h"
#include "framework/singletons/GlobalReference.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tolvane {
struct QuestConfigData;
}

namespace Grimhollow {

/// The saved progress of one quest.
struct QuestGoal {
    int value = 0;
    int goalValue = 0;
    bool hasClaimed = false;
};

/// The eleven trigger keys; the headshot key keeps its historical spelling.
namespace QuestKeyName {
inline constexpr const char* KillNZombie = "KillNZombie";
inline constexpr const char* KillNZombieTypeY = "KillNZombieTypeY";
inline constexpr const char* KillNZombieByGunY = "KillNZombieByGunY";
inline constexpr const char* HeadShootNZombie = "HeatShootNZombie";
inline constexpr const char* ReceiveGoldFromMission = "ReceiveGoldFromMission";
inline constexpr const char* UpgradeXGunToLevelY = "UpgradeXGunToLevelY";
inline constexpr const char* UpgradeGunXTime = "UpgradeGunXTime";
inline constexpr const char* WatchAds = "WatchAds";
inline constexpr const char* LoginGame = "LoginGame";
inline constexpr const char* GoToDay = "GoToDay";
inline constexpr const char* BattleStart = "BattleStart";
} // namespace QuestKeyName

/// The weekly quests: builds the running week's quests once a process, dispatches the game's events to
/// them, keeps their saved progress, and applies the claims, skips and ad completions.
class QuestManager : public Tolvane::GlobalReference<QuestManager> {
public:
    using Trigger = std::function<void(const QuestDataTransfer&)>;
    static constexpr const char* StorageKey = "QuestData";

    static inline bool isReady = false;
    /// The saved progress by quest id; class-wide, so that a roll-over can rebuild it before the scene runs.
    static inline std::map<std::string, QuestGoal> questValueDic;
    bool isFirstLoadData = false;

    /// Raises `key` from anywhere: nothing before the manager exists or when no quest listens.
    static void Raise(const std::string& key, const QuestDataTransfer& data = {});
    /// Invokes the triggers registered under `key` in registration order; nothing for an unknown key.
    void InvokeEventTrigger(const std::string& key, const QuestDataTransfer& data);
    void RegisterValueChange(const std::string& keyDic, Trigger trigger);
    void RegisterTrigger(const std::string& key, Trigger trigger) {
        RegisterValueChange(key, std::move(trigger));
    }

    static bool CheckQuestActive(double day, const std::string& questTime);
    static void ReLoadQuestDataByBattlePass();
    void LoadData();
    static void SaveData();

    /// The saved goal of a quest, made (all zero) when missing.
    static QuestGoal& Goal(const std::string& id);
    /// The current season's rows in table order.
    static std::vector<const Tolvane::QuestConfigData*> SeasonRows();
    static int GoalOf(const Tolvane::QuestConfigData& row);
    static bool IsOpen(const std::string& id);
    static bool IsComplete(const std::string& id);

    /// Claims a complete quest once (a premium one needs the pass) and pays its tokens; false otherwise.
    static bool ClaimQuest(const Tolvane::QuestConfigData& row);
    /// Claims an open quest for its diamonds; false when not open, not allowed or not affordable.
    static bool SkipQuest(const Tolvane::QuestConfigData& row);
    /// Completes an unclaimed quest after its video and books the video; a claimed quest is never reopened.
    static bool CompleteQuestByAd(const Tolvane::QuestConfigData& row);

    /// Builds the running week's quests; the start-up routine runs it once the season is settled.
    void BuildQuests();
    static void ResetState();

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    std::map<std::string, std::vector<Trigger>, std::less<>> questTriggerDic;
};

} // namespace Grimhollow
