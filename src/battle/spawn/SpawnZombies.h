#pragma once

#include "battle/spawn/SpawnPointCollection.h"
#include "battle/wave/IResetable.h"
#include "battle/waves/SpawnData.h"
#include "battle/waves/ZombieCache.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "framework/context/ContextProperty.h"
#include "framework/singletons/GlobalReference.h"

#include <string>
#include <vector>

namespace Grimhollow {

class Zombie;
class AttackPointManager;
class HPBarManager;

/// A zombie template of the spawner: its prefab and how the editor names it.
struct ZombieSpawningData {
    std::string zombieSource; ///< prefab path
    std::string icon;
    std::string name;
    int cacheSize = 0; ///< copies pooled; 0 takes the spawner's zombieInCachePerType
};

/// The wave spawner. Owns one pool of pre-made zombies per kind, releases the prepared spawn list one
/// zombie a frame at the pace of the wave row and a formation curve, keeps at most the row's maximum
/// alive, and reports the end of a wave: a normal battle is won 2 s of game time later, a goldrush
/// battle asks for its next wave at once. Disabled on its first frame; Resume starts it.
class SpawnZombies : public Tolvane::GlobalReference<SpawnZombies>, public IResetable {
public:
    std::vector<ZombieSpawningData> spawningData;
    int zombieInCachePerType = 30; ///< pool size per kind; each costs a full zombie in memory
    int totalZombiesInScene = 10;
    engine::Ref<engine::Transform> playerPos;
    engine::Ref<HPBarManager> hpBarManager;
    engine::Ref<AttackPointManager> attackPointManager;
    std::vector<engine::Ref<engine::Transform>> posSpawnStart;
    std::vector<BossPointType> posBossSpawnStart;
    std::vector<engine::Ref<engine::Transform>> posBossPathsMove;
    Tolvane::ContextProperty<int> ZombiesInWave{"ZombiesInWave"};
    float waveDuration = 30; ///< seconds
    int SpawnType = -1;      ///< formation curve index; outside the list a seeded random one
    int randomSeed = 0;
    std::vector<engine::AnimationCurve> WaveSpawnFormation;
    bool WaveEnded = false;
    std::vector<ZombieCache> caches;
    float waveTime = 0;
    int zombieSpawned = 0;
    int zombieSummond = 0;
    engine::Random rand;
    engine::AnimationCurve currentFormat;
    int totalZombie = 0;
    std::vector<SpawnData> SpawnArray;
    SpawnData spawnSummonFemaleBoss;
    int femaleBossCount = 0;
    std::vector<Zombie*> activeZombies; ///< refreshed every frame the spawner runs
    bool isDontHitDamage = false;
    bool isPrepareZombie = false;
    bool isMaleBossScreamWhenAngry = false;
    bool hasTwoBoss = false;
    engine::Signal<> OnRequestNextEndlessWave;

    void Pause();
    void Resume();
    void Reset(ResetMode mode) override;
    /// Builds the spawn list from the scene's points and the rows of the last reset.
    void PrepareZombies();
    void AddList(std::vector<SpawnData>& list, int zombieID, int count) const;
    void SummonFemaleBoss();
    std::vector<Zombie*> GetBossList() const;
    bool IsNormalMode() const;
    /// The end of a normal wave is pending (the 2 s before the battle is won).
    bool IsEndPending() const { return endPending_; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void GenerateZombiePool();
    void BuildSpawnArray();
    void SpawnMoreZombie(const SpawnData& slot);
    void EndWave();
    void End();
    void ReportMissingLinks();
    glm::vec3 NonConflictingPosition(const SpawnData& slot) const;

    engine::RoutineHandle endCall_;
    bool endPending_ = false;
    bool hasList_ = false;
    unsigned reportedMissing_ = 0; // bits of the links already reported missing
    bool resumed_ = false;         // a Resume before the first frame keeps the spawner running
};

} // namespace Grimhollow
