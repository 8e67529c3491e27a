/*
 * Collects figures about a battle and offers them to the tracking collector as named functions
 * evaluated on demand. OnCreated registers the object as a data source and installs the source of
 * mob hits. StartTrackingBattle and StopTrackingBattle bracket a battle, with TrackPlayerHit
 * counting in between; the result and duration of the previous battle stay readable until the next
 * stop. Ammo, health, reward and wave are worked out from the current game state at the moment of
 * reading.
 */
#include "services/tracking/BattleDataProvider.h"

#include "battle/Scoring.h"
#include "battle/zombie/Zombie.h"
#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "services/analytics/FpsRecorder.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "services/tracking/TrackingDataCollector.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <algorithm>

namespace Tolvane::Tracking {

namespace {

/// Tenths of a whole, halves to even: what the analytics groups are cut by.
int Tenths(float part, float whole) {
    // Callers rule out a whole of zero or less first. 25 of 100 gives 2.5 and so 2, while 35 of
    // 100 gives 3.5 and so 4.
    return engine::RoundHalfToEven(static_cast<float>(part * 10.0f / whole));
}

bool IsNormalMode() {
    Grimhollow::Player* player = Grimhollow::Player::Instance();
    // Without a player the mode counts as normal, so GameMode gives "MAIN" and the reward comes
    // from GoldInWave.
    return player == nullptr || player->IsNormalMode();
}

} // namespace

void BattleDataProvider::OnCreated() {
    GlobalReference::OnCreated();
    TrackingDataCollector::AddDataSource(*this);
    TolProjectTrackingTemplates::mobHitSource = [] {
        std::vector<TolProjectTrackingTemplates::MobHit> hits;
        if (BattleDataProvider* provider = Instance()) {
            for (const auto& [mobId, count] : provider->MobHits) {
                hits.push_back({mobId, count});
            }
        }
        return hits;
    };
}

void BattleDataProvider::OnDestroyed() {
    TolProjectTrackingTemplates::mobHitSource = {};
}

// The keys count guns from 1 and CalculateRemainingAmmo from 0, so GroupedGun1RemainAmmo reads
// index 0. BattleResult is an empty TrackingValue without a provider and before the first battle
// has ended.
std::map<std::string, ValueResolver> BattleDataProvider::TrackValueResolvers() {
    // The collector outlives scenes, so the values on this object are read through the singleton.
    return {
        {"WaveId", [] { return TrackingValue(WaveId()); }},
        {"GroupedGun1RemainAmmo", [] { return TrackingValue(CalculateRemainingAmmo(0)); }},
        {"GroupedGun2RemainAmmo", [] { return TrackingValue(CalculateRemainingAmmo(1)); }},
        {"GroupedGun3RemainAmmo", [] { return TrackingValue(CalculateRemainingAmmo(2)); }},
        {"GroupedGun4RemainAmmo", [] { return TrackingValue(CalculateRemainingAmmo(3)); }},
        {"GroupedRemainHp", [] { return TrackingValue(CalculateRemainingHp()); }},
        {"BattleAverageFps",
         [] { return TrackingValue(Recorder() ? Recorder()->BattleAverageFps() : 0.0f); }},
        {"BattleMinFps", [] { return TrackingValue(Recorder() ? Recorder()->BattleMinFps : 0.0f); }},
        {"BattleMaxFps", [] { return TrackingValue(Recorder() ? Recorder()->BattleMaxFps : 0.0f); }},
        {"BattleResult",
         [] {
             BattleDataProvider* self = Instance();
             return self != nullptr && self->BattleResult ? TrackingValue(*self->BattleResult)
                                                          : TrackingValue();
         }},
        {"BattleDuration", [] { return TrackingValue(Instance() ? Instance()->BattleDuration : 0.0f); }},
        {"BattleRewardId", [] { return TrackingValue(BattleRewardId()); }},
        {"BattleRewardValue", [] { return TrackingValue(BattleRewardValue()); }},
        {"PlayMode", [] { return TrackingValue(GameMode()); }},
    };
}

FpsRecorder* BattleDataProvider::Recorder() {
    BattleDataProvider* self = Instance();
    return self != nullptr && self->fpsRecorder ? self->fpsRecorder.Get() : FpsRecorder::Instance();
}

void BattleDataProvider::StartTrackingBattle() {
    if (FpsRecorder* recorder = Recorder()) {
        recorder->StartBattleRecording();
    }
    battleStartTime = static_cast<float>(engine::Time::Now());
    TrackingDataCollector::SetTrackingData("Respawn", 0);
    // Cleared at the start and not at the stop, so the hits remain readable after a battle has
    // ended.
    MobHits.clear();
}

void BattleDataProvider::StopTrackingBattle(bool isWin) {
    auto now = static_cast<float>(engine::Time::Now());
    if (FpsRecorder* recorder = Recorder()) {
        recorder->StopBattleRecording();
    }
    BattleResult = !IsNormalMode() || isWin ? "Win" : "Lose";
    // The start time is left alone, so a second stop after a revive measures from the same start:
    // begun at 100, stops at 130 and 160 give 30 and then 60.
    BattleDuration = now - battleStartTime;
}

void BattleDataProvider::TrackPlayerHit(const Grimhollow::Zombie* zombie) {
    if (zombie == nullptr) {
        return;
    }
    std::string mobId = ZombieTypeToId(zombie->ZombieType());
    // A linear search over a vector keeps the order of first hits, which a map sorted by id would
    // lose.
    auto known =
        std::find_if(MobHits.begin(), MobHits.end(), [&](const auto& hit) { return hit.first == mobId; });
    if (known != MobHits.end()) {
        ++known->second;
    } else {
        MobHits.emplace_back(std::move(mobId), 1);
    }
}

// Kinds 0 and 1 share the default id with unknown kinds, so TrackPlayerHit adds their hits up in
// one entry.
std::string BattleDataProvider::ZombieTypeToId(int zombieType) {
    switch (zombieType) {
    case 2:
        return "GHMB00020000";
    case 3:
        return "GHMB00030000";
    default:
        return "GHMB00010000";
    }
}

int BattleDataProvider::WaveId() {
    const auto& table = BattleWaveConfig::Instance();
    int day = Grimhollow::UserData::CurrentWave().Value();
    // With 30 rows, days 0 to 29 find a row, and day 30 gives 0 like a missing table.
    if (!table || day < 0 || std::size_t(day) >= table->dataArray.size()) {
        return 0;
    }
    return table->dataArray[std::size_t(day)].WaveID;
}

std::string BattleDataProvider::GameMode() {
    return IsNormalMode() ? "MAIN" : "FARM";
}

int BattleDataProvider::CalculateRemainingAmmo(int gunIndex) {
    Grimhollow::Player* player = Grimhollow::Player::Instance();
    if (player == nullptr || !player->weaponSelector || gunIndex < 0 ||
        std::size_t(gunIndex) >= player->weaponSelector->guns.size()) {
        return 0;
    }
    const auto& gun = player->weaponSelector->guns[std::size_t(gunIndex)];
    if (!gun || !gun->spec || gun->spec->IsLocked()) {
        return 0;
    }
    // A weapon with no supply per wave cannot run short of it.
    if (gun->spec->unlimitedAmmo || gun->spec->totalAmmoInWave <= 0) {
        // Leaving here also keeps a supply of zero away from the division in Tenths.
        return 10;
    }
    // 45 from RemainingAmmo plus a bulletValue of 15, with a supply of 120, gives 60 * 10 / 120 =
    // 5.
    return Tenths(static_cast<float>(gun->RemainingAmmo() + gun->bulletValue),
                  static_cast<float>(gun->spec->totalAmmoInWave));
}

int BattleDataProvider::CalculateRemainingHp() {
    Grimhollow::Player* player = Grimhollow::Player::Instance();
    if (player == nullptr || !player->playerHealth || player->playerHealth->MaxHealthPoint() <= 0) {
        return 0;
    }
    // A result of 0 does not prove that no health is left: 4 of 100 gives 0.4 and so 0.
    return Tenths(static_cast<float>(player->playerHealth->HealthPoint()),
                  static_cast<float>(player->playerHealth->MaxHealthPoint()));
}

std::int64_t BattleDataProvider::BattleRewardValue() {
    return IsNormalMode() ? Grimhollow::Scoring::GoldInWave().Value()
                          : Grimhollow::Scoring::GoldInGoldRush().Value();
}

} // namespace Tolvane::Tracking
