#pragma once

#include "data/tables/QuestTierType.h"
#include "engine/core/Signal.h"
#include "framework/singletons/GlobalReference.h"

#include <glm/vec3.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DateTime;
}
namespace Tolvane {
struct BattlePassConfigData;
struct BattlePassRewardConfigData;
} // namespace Tolvane

namespace Grimhollow {

/// Whether the free and the premium reward of one tier were taken.
struct BPRewardResult {
    bool isFreeClaim = false;
    bool isPremiumClaim = false;
};

/// Whether the week reward of the free ("NORMAL") and of the premium ("ELITE") quests of a week was taken.
struct BPWeekReward {
    bool isClaimNormal = false;
    bool isClaimElite = false;
};

/// One season: its id and its week rows in table order.
struct GroupBattlePass {
    std::string battleId;
    std::vector<const Tolvane::BattlePassConfigData*> data;
};

/// The battle pass: which season runs and since when, tiers from the cumulative tokens, the token drops of
/// a battle, the claims of tiers and week rewards, bought tiers and the premium grant. Its state is
/// class-wide, shared by every caller; the scene object runs the start-up and follows the pauses.
class BattlePassManager : public Tolvane::GlobalReference<BattlePassManager> {
public:
    static constexpr const char* keyBP = "BattlePassStart";
    static constexpr const char* keyBPID = "BattlePassID";
    static constexpr const char* keyWeekRewardID = "BPWeekReward";
    static constexpr const char* keyBPReward = "BattlePassReward";
    static constexpr const char* keyAdsQuestDate = "beginAdsQuestDate";
    static constexpr const char* keyOpenedBefore = "IsOpenedBPBefore";
    static constexpr double SeasonDays = 14; ///< a season's length; its second week starts at half of it

    static inline std::map<int, BPRewardResult> bpRewardDic;
    static inline std::map<int, BPWeekReward> weekRewardDic;
    static inline int tier = 1;
    static inline int currentTokenIndex = 0;
    static inline std::vector<int> tokenQuantityList;
    static inline bool IsReady = false;

    /// Local now in whole seconds, as the season dates are saved.
    static engine::DateTime CurrentTime();
    /// Days (fractional) from the saved season start to now; nothing before the pass was unlocked.
    static std::optional<double> SeasonDay();
    /// Whether a season start is saved that can be read. One that cannot is no start: the lobby starts the
    /// season again, since no later launch could read it and the pass would wait for it for good.
    static bool HasSeasonStart() { return SeasonDay().has_value(); }
    /// The saved season id, "" before the first start.
    static std::string SeasonId();
    static std::vector<GroupBattlePass> Seasons();
    /// The current season's rows in table order.
    static std::vector<const Tolvane::BattlePassRewardConfigData*> RewardRows();
    static std::vector<const Tolvane::BattlePassConfigData*> WeekRows();

    static void PrepareTokenQuantity(int totalZombie);
    static void CollectTokenFromZombieDead(glm::vec3 zombiePos);
    /// A zombie dropped tokens at a world position: the battle HUD shows its "+n" there.
    static engine::Signal<glm::vec3, int>& OnTokenDropped();
    static void ReCalculatorTierLevel();
    static void UpdateTierLevel(int tierLevelExtra);
    static void UpdateToken(int token);
    static void UpdateGold(int gold);
    static void UpdateDiamond(int diamond);
    static void UpdateHeal(int heal);
    static void UpgradeBattlePass();
    static void UpdateBPRewardStatus(bool isFreeClaim, int tier);
    static void UpdateWeekReward(int id, Tolvane::QuestTierType questTierType);

    /// Pays a reached tier's free reward once; false when it is not reached, has no record or was taken.
    static bool ClaimFreeReward(int tier);
    /// Pays a reached tier's premium rewards once, with the pass; false otherwise.
    static bool ClaimPremiumReward(int tier);
    /// Pays a week's reward once, for the tier's track; the caller has checked that the week is complete.
    static bool ClaimWeekReward(int id, Tolvane::QuestTierType questTierType, int gold);

    /// Subtracts the time the countdown did not run (the application was away) from the ad-quest time,
    /// once: the saved moment is consumed.
    void CalculateBPAdsRealtimeWaiting();

    /// The season check and the tier walk as the start-up runs them; for the start-up routine and tests.
    static void CheckSeason();
    /// Forgets the class-wide state, as a new process has it.
    static void ResetState();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;

private:
    static void LoadClaims();
    static void RebuildTierClaims();
    static void SaveTierClaims();
    static void SaveWeekClaims();
    static void GrantReward(const std::string& type, const std::string& value);
    void TakeTimeAway();
};

} // namespace Grimhollow
