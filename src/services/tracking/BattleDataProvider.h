#pragma once

#include "framework/singletons/GlobalReference.h"
#include "services/tracking/ITrackingDataProvider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Grimhollow {
class Zombie;
}

namespace Tolvane {
class FpsRecorder;
}

namespace Tolvane::Tracking {

/// The battle's tracking values: the day's wave, what is left of the weapons and of the player's health,
/// the frame rate, the reward and the outcome of the last battle; and, per battle, the blows the player
/// took from each kind of zombie.
class BattleDataProvider : public GlobalReference<BattleDataProvider>, public ITrackingDataProvider {
public:
    /// Hits by mob id, in the order in which each id first hit in this battle.
    using HitList = std::vector<std::pair<std::string, int>>;

    engine::Ref<FpsRecorder> fpsRecorder;
    /// Game seconds at the start of the current battle.
    float battleStartTime = 0;
    /// "Win" or "Lose" for the last battle that ended; none before the first.
    std::optional<std::string> BattleResult;
    /// Game seconds the last battle lasted.
    float BattleDuration = 0;
    HitList MobHits;

    std::map<std::string, ValueResolver> TrackValueResolvers() override;

    void StartTrackingBattle();
    /// Every end counts, also a death that a revive undoes; a goldrush always ends as a win.
    void StopTrackingBattle(bool isWin);
    /// One accepted blow of `zombie`; none counts nothing.
    void TrackPlayerHit(const Grimhollow::Zombie* zombie);

    /// The mob id of a zombie kind, numbered from 0 as on the actor.
    static std::string ZombieTypeToId(int zombieType);
    /// The wave id of the saved day's row, taken by position; 0 outside the table.
    static int WaveId();
    static std::string GameMode();
    /// What is left of the rack weapon at `gunIndex`, in tenths of its supply per wave: 0 when it is
    /// locked or missing, 10 when it is unlimited or has no supply.
    static int CalculateRemainingAmmo(int gunIndex);
    /// What is left of the player's health, in tenths.
    static int CalculateRemainingHp();
    static std::string BattleRewardId() { return "GHCC00010000"; }
    static std::int64_t BattleRewardValue();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The recorder set on the object, else the scene's.
    static FpsRecorder* Recorder();
};

} // namespace Tolvane::Tracking
