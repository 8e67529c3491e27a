/*
 * Runs a wave from pools of reusable zombies. Reset fills the pools on first use, reads the row,
 * seeds rand and rewinds the counters; PrepareZombies supplies the list, and it must follow a
 * Reset to use the new seed. While enabled, OnUpdate recounts the living, feeds both managers,
 * tests for the end of the wave and then releases at most one slot. The list outlives a Reset, so
 * the same slots can be played again. ZombiesInWave is the shared total that both the pace and the
 * end test work from.
 */
#include "battle/spawn/SpawnZombies.h"

#include "battle/environment/WeatherManager.h"
#include "battle/flow/BattleFlow.h"
#include "battle/flow/ResetWaveHelper.h"
#include "battle/goldrush/ZombieEndlessMovement.h"
#include "battle/spawn/SpawnPointControl.h"
#include "battle/waves/WaveRow.h"
#include "battle/zombie/AttackPointManager.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieAttack.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "battle/zombie/ZombieSkin.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/hud/HPBarManager.h"

#include <algorithm>

namespace Grimhollow {

// The end of a normal wave waits this long, in game time, so the last death can play out.
static constexpr float EndOfWaveDelay = 2.0f;

void SpawnZombies::OnCreated() {
    GlobalReference::OnCreated();
    // Clearing a vector keeps its capacity, so the refill on every frame does not allocate while
    // the count stays within this reserve.
    activeZombies.reserve(static_cast<std::size_t>(zombieInCachePerType) *
                          std::max<std::size_t>(1, spawningData.size()));
}

void SpawnZombies::OnStart() {
    if (!resumed_) {
        SetEnabled(false);
    }
}

void SpawnZombies::Pause() {
    resumed_ = false;
    SetEnabled(false);
}

void SpawnZombies::Resume() {
    resumed_ = true;
    SetEnabled(true);
}

bool SpawnZombies::IsNormalMode() const {
    return ResetWaveHelper::IsNormalMode();
}

void SpawnZombies::GenerateZombiePool() {
    // Every kind gets an entry, even one left empty, so that ZombieType - 1 stays a valid index
    // for the kinds after it.
    caches.assign(spawningData.size(), ZombieCache{});
    for (std::size_t type = 0; type < spawningData.size(); ++type) {
        if (spawningData[type].zombieSource.empty()) {
            continue; // a kind without a model yet (the bosses) keeps an empty pool
        }
        int copies = spawningData[type].cacheSize > 0 ? spawningData[type].cacheSize : zombieInCachePerType;
        for (int i = 0; i < copies; ++i) {
            engine::GameObject* model =
                engine::World::Get().Instantiate(spawningData[type].zombieSource, &transform());
            if (model == nullptr) {
                break; // the world logged the missing prefab
            }
            model->SetActive(false);
            model->transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
            Zombie* zombie = model->GetComponent<Zombie>();
            if (zombie == nullptr) {
                engine::Log::Error("SpawnZombies: prefab {} has no Zombie", spawningData[type].zombieSource);
                break;
            }
            // Zero-based here, while SpawnData counts from 1: the female boss is 8 in a slot and 7
            // on the zombie.
            zombie->SetZombieType(static_cast<int>(type));
            // The link is handed over while the pool is built, so attackPointManager has to be set
            // before the first Reset.
            if (auto& movement = zombie->zombieMovement) {
                movement->attackPointManager = attackPointManager;
            }
            caches[type].cacheZombie.push_back(
                {engine::Ref<engine::GameObject>(model), true, engine::Ref<Zombie>(zombie)});
        }
    }
}

void SpawnZombies::Reset(ResetMode) {
    if (caches.empty()) {
        GenerateZombiePool();
    }
    for (ZombieCache& cache : caches) {
        cache.Reset();
    }
    WaveRow row = WaveRow::Current(IsNormalMode());
    // The goldrush keeps whatever weather was last shown.
    if (auto* weather = WeatherManager::Instance(); weather != nullptr && IsNormalMode()) {
        weather->weatherConfigID = row.Weather;
    }
    randomSeed = row.RandomSeed;
    totalZombiesInScene = row.MaxZombieAppear;
    // Going through 32 bits keeps a negative seed from being sign-extended: -1 seeds with
    // 4294967295.
    rand.Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(randomSeed)));
    int curves = static_cast<int>(WaveSpawnFormation.size());
    if (SpawnType >= 0 && SpawnType < curves) {
        currentFormat = WaveSpawnFormation[SpawnType];
    } else if (curves > 0) {
        // This draw comes out of the same seeded sequence as the shuffle, so switching between a
        // fixed and a random curve also changes the order of the zombies.
        currentFormat = WaveSpawnFormation[rand.Range(0, curves)];
    } else {
        currentFormat = engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    waveTime = 0;
    zombieSpawned = 0;
    zombieSummond = 0;
    WaveEnded = false;
    isMaleBossScreamWhenAngry = false;
    // A pending win of the last wave must not land in the one that starts now.
    if (endPending_) {
        Stop(endCall_);
        endPending_ = false;
    }
    // A list that was played to its end becomes playable again, without waiting for a scene load.
    isPrepareZombie = hasList_;
    if (hasTwoBoss) {
        // Takes back what SummonFemaleBoss added: 20 prepared and 1 summoned make 21, and the
        // replay starts from 20 again.
        ZombiesInWave.SetValue(ZombiesInWave.Value() - femaleBossCount);
        femaleBossCount = 0;
    }
}

void SpawnZombies::OnUpdate() {
    if (WaveEnded) {
        isPrepareZombie = false;
        return;
    }
    if (!isPrepareZombie) {
        return;
    }
    ReportMissingLinks();
    activeZombies.clear();
    int active = 0;
    int alive = 0;
    for (const ZombieCache& cache : caches) {
        cache.CheckZombieActive(activeZombies, active, alive);
    }
    for (Zombie* zombie : activeZombies) {
        if (attackPointManager) {
            attackPointManager->BookTicket(*zombie);
        }
    }
    if (hpBarManager) {
        hpBarManager->UpdateZombieHPBar(activeZombies);
    }
    int inWave = ZombiesInWave.Value();
    // The recount above comes first, so zombies released on the last frame are seen before the
    // wave can end. A summoned boss counts on both sides: 20 spawned and 1 summoned meet a total
    // of 21.
    if (zombieSpawned + zombieSummond >= inWave && alive == 0) {
        if (IsNormalMode()) {
            EndWave();
        } else {
            // WaveEnded stays false here, so the signal goes out again on each frame until a Reset
            // rewinds the counters.
            OnRequestNextEndlessWave.Emit();
        }
        return;
    }
    // Returning before the clock advances stops the wave's time while the scene is full, so no
    // backlog builds up to be released in a rush.
    if (alive >= totalZombiesInScene) {
        return;
    }
    waveTime += engine::Time::Delta();
    int target = inWave;
    if (waveTime < waveDuration && waveDuration > 0) {
        float progress = std::clamp(waveTime / waveDuration, 0.0f, 1.0f);
        // At 5 s of a 20 s wave of 40, a straight curve gives 0.25 and a target of 10. The cast
        // rounds down, but once the duration has passed the target is the full count.
        target = static_cast<int>(std::clamp(currentFormat.Evaluate(progress), 0.0f, 1.0f) *
                                  static_cast<float>(inWave));
    }
    // The second bound matters after a summon: ZombiesInWave then includes a boss that has no slot
    // in SpawnArray.
    if (zombieSpawned < target && zombieSpawned < static_cast<int>(SpawnArray.size())) {
        SpawnMoreZombie(SpawnArray[static_cast<std::size_t>(zombieSpawned)]);
        // Counts the slot even if SpawnMoreZombie gave up on it; otherwise the same slot would be
        // tried forever and the wave could not end.
        ++zombieSpawned;
    }
}

// The pools and both managers are scene wiring the wave needs; each missing one is named once, not
// every frame.
void SpawnZombies::ReportMissingLinks() {
    auto report = [this](bool missing, unsigned bit, const char* message) {
        if (missing && (reportedMissing_ & bit) == 0) {
            reportedMissing_ |= bit;
            engine::Log::Error("{}", message);
        }
    };
    report(caches.empty(), 1, "caches is null");
    report(!attackPointManager, 2, "attack point manager is null");
    report(!hpBarManager, 4, "hpBarManager is null");
}

void SpawnZombies::EndWave() {
    WaveEnded = true;
    endPending_ = true;
    // The handle is kept so that Reset can cancel the call during the delay.
    endCall_ = Invoke([this] { End(); }, EndOfWaveDelay);
}

void SpawnZombies::End() {
    // Cleared before EndBattle, so a Reset reached from there does not try to stop the call that
    // is running.
    endPending_ = false;
    if (BattleFlow* flow = BattleFlow::Instance()) {
        flow->EndBattle(true);
    }
}

std::vector<Zombie*> SpawnZombies::GetBossList() const {
    std::vector<Zombie*> bosses;
    for (Zombie* zombie : activeZombies) {
        // 7 and 8 are the zero-based numbers of the two bosses. The list is as old as the last
        // recount, so a boss released since then is missing until the next one.
        if ((zombie->ZombieType() == 7 || zombie->ZombieType() == 8) &&
            zombie->zombieState != Zombie::ZombieState::Dead) {
            bosses.push_back(zombie);
        }
    }
    return bosses;
}

// Meant for a wave with two bosses, since BuildSpawnArray stores the slot just then. The spawn
// goes past the limit on living zombies.
void SpawnZombies::SummonFemaleBoss() {
    SpawnMoreZombie(spawnSummonFemaleBoss);
    zombieSummond = 1;
    ZombiesInWave.SetValue(ZombiesInWave.Value() + 1);
    ++femaleBossCount;
}

// Picks a random normal point that no living boss blocks. The slot's prepared position serves
// bosses, scenes without boss points and the case where all points are blocked; a point picked
// here is used without scatter.
glm::vec3 SpawnZombies::NonConflictingPosition(const SpawnData& slot) const {
    if (slot.IsBoss() || posBossSpawnStart.empty()) {
        return slot.SpawnPos;
    }
    std::vector<engine::Transform*> candidates;
    for (const auto& point : posSpawnStart) {
        if (point) {
            candidates.push_back(point.Get());
        }
    }
    for (Zombie* boss : GetBossList()) {
        for (const BossPointType& bossPoint : posBossSpawnStart) {
            // A boss is matched by its hole flag, not by its place, so it blocks the conflicts of
            // all boss points that share the flag.
            if (bossPoint.isInHole != boss->isInHole) {
                continue;
            }
            std::erase_if(candidates, [&](engine::Transform* candidate) {
                // Points are compared by object name, so two points with the same name are blocked
                // together.
                return std::any_of(bossPoint.conflictTranforms.begin(), bossPoint.conflictTranforms.end(),
                                   [&](const auto& conflict) {
                                       return conflict &&
                                              conflict->gameObject().name == candidate->gameObject().name;
                                   });
            });
        }
    }
    if (candidates.empty()) {
        return slot.SpawnPos;
    }
    return candidates[static_cast<std::size_t>(
                          engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))]
        ->Position();
}

void SpawnZombies::SpawnMoreZombie(const SpawnData& slot) {
    int pool = slot.ZombieType - 1;
    if (pool < 0 || pool >= static_cast<int>(caches.size())) {
        engine::Log::Error("SpawnZombies: no pool for zombie type {}", slot.ZombieType);
        return;
    }
    ZombieData* entry = caches[static_cast<std::size_t>(pool)].RespawnZombieFromPool();
    if (entry == nullptr || !entry->zombie) {
        engine::Log::Error("SpawnZombies: the pool of zombie type {} is empty", slot.ZombieType);
        return;
    }
    Zombie& zombie = *entry->zombie;
    zombie.Respawn(NonConflictingPosition(slot), slot.SpawnType);
    zombie.indexPostionOfBoss = slot.indexPostionOfBoss;
    zombie.isSummond = slot.isSummond;
    zombie.isInHole = slot.isInHole;
    if (zombie.zombieHealth) {
        zombie.zombieHealth->originalHealthPoint = slot.Hp;
        zombie.zombieHealth->Refill();
    }
    zombie.Gold = slot.Gold;
    if (zombie.zombieAttack) {
        zombie.zombieAttack->AttackDamage = slot.Attack;
    }
    if (zombie.zombieMovement) {
        zombie.zombieMovement->BaseSpeed = slot.Speed;
    }
    if (auto& endless = zombie.zombieEndlessMovement) {
        endless->BaseSpeed = slot.Speed;
        // Writing BaseSpeed does not change speed by itself, and Respawn has already run by now,
        // so the speed is worked out again from this slot's value.
        endless->RefreshSpeed();
        // Without a spawn point the destination is empty; the mover then reports NoTargetDistance
        // and the zombie does not leave.
        endless->_destination =
            engine::Ref<engine::Transform>(slot.spawnPoint ? slot.spawnPoint->Destination() : nullptr);
    }
    if (zombie.zombieSkin) {
        zombie.zombieSkin->ApplyRandomSkin();
        if (slot.isInHole) {
            zombie.zombieSkin->HideSkin(); // a boss in its hole shows nothing until it climbs out
        }
    }
}

} // namespace Grimhollow
