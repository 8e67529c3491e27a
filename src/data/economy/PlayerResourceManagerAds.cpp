// The ad side of the resource manager: daily free-by-ad allowances, interstitial pacing and the
// battle pass's ad-quest countdown.
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/UserAdsData.h"
#include "data/profile/UserEventsScheduled.h"
#include "data/remote/GameDataConfig.h"
#include "data/remote/TuningInForce.h"

namespace Grimhollow {
namespace {

// Looked up afresh on each call; the result may be null, so the callers here test it before use.
UserData::UserAdsData* AdsData() {
    return UserData::AdsData().Value().get();
}

UserData::UserEventsScheduled* Schedule() {
    return UserData::NextEventScheduled().Value().get();
}

const Config::InterstitialAdsData* Interstitials() {
    const auto* config = Config::TuningInForce::GameData();
    return config != nullptr ? &config->interstitialConfig : nullptr;
}

// Multiplying by 60.0 keeps the sum in floating point, so a large minute count cannot overflow
// int; 90 minutes become 5400 seconds.
engine::DateTime MinutesFromNow(int minutes) {
    return engine::DateTime::Now().AddSeconds(60.0 * minutes);
}

} // namespace

int PlayerResourceManager::EnergyAdsRemain() {
    return AdsData() ? AdsData()->AdsEnergyRemain : 0;
}

int PlayerResourceManager::GoldAdsRemain() {
    return AdsData() ? AdsData()->AdsGoldRemain : 0;
}

int PlayerResourceManager::DiamondAdsRemain() {
    return AdsData() ? AdsData()->AdsDiamondRemain : 0;
}

engine::DateTime PlayerResourceManager::NextChargeGold() {
    return Schedule() ? Schedule()->RecoverAdsFreeGold : engine::DateTime();
}

engine::DateTime PlayerResourceManager::NextChargeDiamond() {
    return Schedule() ? Schedule()->RecoverAdsFreeDiamond : engine::DateTime();
}

// With newDay false the allowances stay as they are, so a caller may pass its day check straight
// in.
void PlayerResourceManager::SetAdsRemainForFreeResource(bool newDay) {
    if (newDay && AdsData()) {
        AdsData()->SetDefaultAds(EnergyConfig().FreePack.NumGetFree, StoreConfig().GoldFreePack.LimitPerDay,
                                 StoreConfig().DiamondFreePack.LimitPerDay);
    }
}

void PlayerResourceManager::SetNextTimeChargeGoldAds() {
    if (Schedule()) {
        Schedule()->SetRecoverAdsFreeGold(MinutesFromNow(StoreConfig().GoldFreePack.ChargeTime));
    }
}

void PlayerResourceManager::SetNextTimeChargeDiamondAds() {
    if (Schedule()) {
        Schedule()->SetRecoverAdsFreeDiamond(MinutesFromNow(StoreConfig().DiamondFreePack.ChargeTime));
    }
}

// The allowance is lowered but not tested: energy goes to MaxEnergy even at zero left, so the
// caller asks EnergyAdsRemain first.
void PlayerResourceManager::FillFullEnergyByAds() {
    if (AdsData()) {
        AdsData()->WatchAdsEnergy();
    }
    UserData::Energy().SetValue(EnergyConfig().MaxEnergy);
}

// Both fields feed CanPlayInterstitialAdsUsingWaitTime: the flag starts false and keeps that gate
// shut, and the timer is measured against waitTime.
void PlayerResourceManager::IsWatchingInterstitialAds(bool) {
    currentTimer = 0;
    isWatchingInterstitialAds = true;
}

int PlayerResourceManager::SessionCount() {
    return _gameSession ? _gameSession->CurrentSessionStats().SessionCount : 0;
}

// An unknown name counts as closed; where a name is listed twice, one open entry is enough.
bool PlayerResourceManager::IsPlacementOpen(const std::string& name) {
    const auto* rules = Interstitials();
    if (rules == nullptr) {
        return false;
    }
    for (const auto& menu : rules->interstitialList) {
        if (menu.isOpen && menu.menuName == name) {
            return true;
        }
    }
    return false;
}

// The null tests come first because the later terms dereference both pointers. The session bound
// is exclusive and the wait inclusive: with session 2 and waitTime 60, the gate can open from
// session 3, at 60 seconds. A daily maximum of 5 still passes at 4 shown, not at 5.
bool PlayerResourceManager::CanPlayInterstitialAdsUsingWaitTime(const std::string& name) {
    const auto* rules = Interstitials();
    auto* ads = AdsData();
    return rules != nullptr && ads != nullptr && IsPlacementOpen(name) && SessionCount() > rules->session &&
           isWatchingInterstitialAds && currentTimer >= static_cast<float>(rules->waitTime) &&
           ads->currentInterstitialPerDay < rules->maxInterstitialPerDay;
}

bool PlayerResourceManager::CanPlayInterstitialAdsUsingSkipCount(const std::string& name) {
    const auto* rules = Interstitials();
    auto* ads = AdsData();
    // Strictly more skips than the maximum: with maxRewardedSkip 3 the fourth skip opens the gate.
    // WatchInterstitialAds sets the count back to zero.
    return rules != nullptr && ads != nullptr && IsPlacementOpen(name) && SessionCount() > rules->session &&
           ads->currentRewardedSkip > rules->maxRewardedSkip &&
           ads->currentInterstitialPerDay < rules->maxInterstitialPerDay;
}

void PlayerResourceManager::UpdateBPQuestTime() {
    // The old countdown must stop first, or a second call would leave two running and take two
    // seconds off per second.
    engine::Routines::Stop(_questTimeCoroutine);
    _questTimeCoroutine = engine::Routines::RunDetached(CountDownQuestTime());
}

// Detached, so that it goes on across scene changes; OnDestroyed stops it.
engine::Routine PlayerResourceManager::CountDownQuestTime() {
    // The loop has no end of its own; it runs until its handle is stopped.
    for (;;) {
        if (!_hasOpenBattlePass) {
            co_await engine::NextFrame{};
        }
        co_await engine::RealSeconds{1};
        // Read anew each second, so a value set in between is counted down from there; at zero
        // nothing more is written.
        if (int left = UserData::AdsQuestTime().Value(); left > 0) {
            UserData::AdsQuestTime().SetValue(left - 1);
        }
    }
}

} // namespace Grimhollow
