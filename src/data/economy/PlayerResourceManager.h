#pragma once

#include "data/economy/ResourceChangeSource.h"
#include "data/remote/EnergyConfigData.h"
#include "data/remote/StoreConfigData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Routine.h"
#include "framework/context/ContextProperty.h"
#include "framework/singletons/GlobalReference.h"
#include "services/tracking/GameSessionDataProvider.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Grimhollow {

/// The one place where gold, diamonds and energy are earned and spent by rule. It regenerates energy by
/// wall-clock time and catches up on the time the game was closed, ends a one-battle weapon trial, and
/// holds the daily ad allowances, the interstitial gates and the ad-quest countdown. The rules come from
/// the game configuration in force at each use; the values live in the profile.
class PlayerResourceManager : public Tolvane::GlobalReference<PlayerResourceManager> {
public:
    static constexpr const char* GoldId = "GHCC00010000";
    static constexpr const char* DiamondId = "GHCC00020000";

    engine::Ref<Tolvane::Tracking::GameSessionDataProvider> _gameSession; ///< set on the scene object
    bool _hasOpenBattlePass = false;
    /// The signed energy change after regeneration, a paid battle or a refill.
    std::function<void(int)> OnEnergyChange;
    Config::EnergyConfigData energyConfig; ///< the energy rules last read
    Config::StoreConfigData storeConfig;   ///< the store rules last read

    const Config::EnergyConfigData& EnergyConfig();
    const Config::StoreConfigData& StoreConfig();
    int EnergyForOneGame() { return EnergyConfig().CostPerGame; }
    bool CanPlay();
    bool CanChargeEnergy();
    engine::DateTime NextChargeEnergy();
    Config::EnergyConfigData::EnergyPurchasedPack EnergyPurchasedPack() {
        return EnergyConfig().PurchasedPack;
    }
    Tolvane::ContextProperty<int>& energy();
    Tolvane::ContextProperty<std::int64_t>& gold();
    Tolvane::ContextProperty<int>& diamond();
    Tolvane::Tracking::GameSessionDataProvider* GameSession() { return _gameSession.Get(); }

    /// Sums saturate at the type's limit instead of wrapping.
    void IncreaseGold(std::int64_t value, ResourceChangeSource changeSource, bool newScreen = false);
    void IncreaseDiamond(int value, ResourceChangeSource changeSource, bool newScreen = false);
    /// False, and nothing changed or reported, when the player has less.
    bool ConsumeGold(int value, ResourceChangeSource changeSource);
    bool ConsumeDiamond(int value, ResourceChangeSource changeSource);
    bool CanAffordGold(std::int64_t value);
    bool CanAffordDiamond(int value);
    /// Pays for one normal battle; starts the regeneration clock when energy was at the cap.
    void ConsumeEnergy();
    /// No upper limit: a refill may go above the regeneration cap.
    void FillEnergy(int value);
    void SetNextTimeChargeEnergy();
    /// The start-up catch-up: one point for the due time and one for every further ChargeTime since.
    void UpdateEnergy();
    /// Gives back the loadout a one-battle weapon trial replaced.
    void ResetGunUnlockByTryAds();

    int EnergyAdsRemain();
    Config::EnergyConfigData::EnergyFreePack EnergyFreePack() { return EnergyConfig().FreePack; }
    int GoldAdsRemain();
    int DiamondAdsRemain();
    engine::DateTime NextChargeGold();
    engine::DateTime NextChargeDiamond();
    int GoldFreeValue() { return StoreConfig().GoldFreePack.Value; }
    int GoldFreeLimit() { return StoreConfig().GoldFreePack.LimitPerDay; }
    int DiamondFreeValue() { return StoreConfig().DiamondFreePack.Value; }
    int DiamondFreeLimit() { return StoreConfig().DiamondFreePack.LimitPerDay; }
    /// On a new day the three free-by-ad allowances go back to the day's limits.
    void SetAdsRemainForFreeResource(bool newDay);
    void SetNextTimeChargeGoldAds();
    void SetNextTimeChargeDiamondAds();
    void FillFullEnergyByAds();
    bool IsWatchingInterstitialAds() const { return isWatchingInterstitialAds; }
    /// Any value: an interstitial was just shown, so the pacing timer restarts.
    void IsWatchingInterstitialAds(bool);
    bool CanPlayInterstitialAdsUsingWaitTime(const std::string& name);
    bool CanPlayInterstitialAdsUsingSkipCount(const std::string& name);
    bool HasOpenBattlePass() const { return _hasOpenBattlePass; }
    void HasOpenBattlePass(bool open) { _hasOpenBattlePass = open; }
    /// Starts the ad-quest countdown, which outlives scene changes until this component goes.
    void UpdateBPQuestTime();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    engine::Routine StartWhenConfigured();
    engine::Routine CountDownQuestTime();
    void Regenerate();
    bool IsPlacementOpen(const std::string& name);
    int SessionCount();

    engine::RoutineHandle _questTimeCoroutine;
    bool isWatchingInterstitialAds = false;
    float currentTimer = 0; ///< real seconds since the last interstitial
    // Regeneration waits for the catch-up: run first, it would restart the clock from now and lose the
    // energy earned while the game was closed.
    bool caughtUp_ = false;
    engine::CompositeDisposable disposables_;
};

} // namespace Grimhollow
