/*
 * Changes the gold, diamond and energy balances in the profile store and runs the energy recharge.
 * Gold and diamond changes work out the new balance, report it to tracking and then store it.
 * Energy follows the configured rules and a due time kept in the schedule: once the configuration
 * is there, the start routine grants in one go what fell due while away, and from then on the
 * frame update adds single points. A weapon on trial is taken back at start and at quit.
 */
#include "data/economy/PlayerResourceManager.h"

#include "data/UserData.h"
#include "data/profile/UserEventsScheduled.h"
#include "data/profile/WeaponList.h"
#include "data/remote/GameDataConfig.h"
#include "data/remote/TuningInForce.h"
#include "engine/core/Time.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "ui/BattleUiManager.h"

#include <algorithm>
#include <limits>

namespace Grimhollow {
namespace {

// Adds without wrapping: the sum stops at the type's limit, so an int balance of 2147483647 plus 1
// stays 2147483647.
template <class T>
T SaturatingAdd(T a, T b) {
    T sum;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both operands have the same sign, so the sign of b tells which
        // limit was passed.
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

using Tracking = Tolvane::Tracking::TolProjectTrackingTemplates;

const Config::GameDataConfig* ConfigInForce() {
    return Config::TuningInForce::GameData();
}

bool HasConfig() {
    return Config::TuningInForce::HasConfig();
}

// A borrowed pointer into the object the store owns, null when there is none; fetch it again
// rather than keep it.
UserData::UserEventsScheduled* Schedule() {
    return UserData::NextEventScheduled().Value().get();
}

} // namespace

// Each call refreshes the shared copy from the configuration in force; without one, the copy's
// last values stand. References returned earlier see the refresh too.
const Config::EnergyConfigData& PlayerResourceManager::EnergyConfig() {
    if (const auto* config = ConfigInForce()) {
        energyConfig = config->energyConfig;
    }
    return energyConfig;
}

const Config::StoreConfigData& PlayerResourceManager::StoreConfig() {
    if (const auto* config = ConfigInForce()) {
        storeConfig = config->storeConfig;
    }
    return storeConfig;
}

bool PlayerResourceManager::CanPlay() {
    return UserData::Energy().Value() >= EnergyConfig().CostPerGame;
}

// False at the maximum and above it, so energy that FillEnergy pushed over the top is neither
// recharged nor cut.
bool PlayerResourceManager::CanChargeEnergy() {
    return UserData::Energy().Value() < EnergyConfig().MaxEnergy;
}

engine::DateTime PlayerResourceManager::NextChargeEnergy() {
    auto* schedule = Schedule();
    return schedule ? schedule->RecoverEnergy : engine::DateTime();
}

Tolvane::ContextProperty<int>& PlayerResourceManager::energy() {
    return UserData::Energy();
}

// This is the live handle, so a write through it skips the tracking that IncreaseGold does.
Tolvane::ContextProperty<std::int64_t>& PlayerResourceManager::gold() {
    return UserData::Gold();
}

Tolvane::ContextProperty<int>& PlayerResourceManager::diamond() {
    return UserData::Diamond();
}

void PlayerResourceManager::IncreaseGold(std::int64_t value, ResourceChangeSource changeSource,
                                         bool newScreen) {
    std::int64_t old = UserData::Gold().Value();
    std::int64_t now = SaturatingAdd(old, value);
    // With newScreen the change is reported as coming from the previous screen; otherwise both
    // names are the current one.
    const std::string& last = newScreen ? BattleUiManager::PrevScreen : BattleUiManager::CurrentScreen;
    Tracking::TrackResourceChange(GoldId, old, now, changeSource, last, BattleUiManager::CurrentScreen);
    UserData::Gold().SetValue(now);
}

void PlayerResourceManager::IncreaseDiamond(int value, ResourceChangeSource changeSource, bool newScreen) {
    int old = UserData::Diamond().Value();
    int now = SaturatingAdd(old, value);
    const std::string& last = newScreen ? BattleUiManager::PrevScreen : BattleUiManager::CurrentScreen;
    Tracking::TrackResourceChange(DiamondId, old, now, changeSource, last, BattleUiManager::CurrentScreen);
    UserData::Diamond().SetValue(now);
}

// Spends all or nothing: with 100 gold, a price of 100 leaves 0, while 101 returns false and
// neither tracks nor stores anything.
bool PlayerResourceManager::ConsumeGold(int value, ResourceChangeSource changeSource) {
    std::int64_t old = UserData::Gold().Value();
    if (old < value) {
        return false;
    }
    // Widened before the minus sign, because the lowest int has no positive counterpart in int.
    std::int64_t now = SaturatingAdd<std::int64_t>(old, -static_cast<std::int64_t>(value));
    Tracking::TrackResourceChange(GoldId, old, now, changeSource, BattleUiManager::CurrentScreen,
                                  BattleUiManager::CurrentScreen);
    UserData::Gold().SetValue(now);
    return true;
}

bool PlayerResourceManager::ConsumeDiamond(int value, ResourceChangeSource changeSource) {
    int old = UserData::Diamond().Value();
    if (old < value) {
        return false;
    }
    int now = ClampToInt(static_cast<std::int64_t>(old) - value);
    Tracking::TrackResourceChange(DiamondId, old, now, changeSource, BattleUiManager::CurrentScreen,
                                  BattleUiManager::CurrentScreen);
    UserData::Diamond().SetValue(now);
    return true;
}

bool PlayerResourceManager::CanAffordGold(std::int64_t value) {
    return UserData::Gold().Value() >= value;
}

bool PlayerResourceManager::CanAffordDiamond(int value) {
    return UserData::Diamond().Value() >= value;
}

void PlayerResourceManager::ConsumeEnergy() {
    if (!CanPlay()) {
        return;
    }
    const auto& rules = EnergyConfig();
    // A full bar has no countdown, so the spend that leaves it starts one. Below full the running
    // countdown is kept, or each game would push the next point back.
    if (UserData::Energy().Value() == rules.MaxEnergy) {
        SetNextTimeChargeEnergy();
    }
    UserData::Energy().SetValue(UserData::Energy().Value() - rules.CostPerGame);
    if (OnEnergyChange) {
        OnEnergyChange(-rules.CostPerGame);
    }
}

// Does not stop at MaxEnergy: with a maximum of 20, filling 5 at 18 gives 23.
void PlayerResourceManager::FillEnergy(int value) {
    UserData::Energy().SetValue(SaturatingAdd(UserData::Energy().Value(), value));
    if (OnEnergyChange) {
        OnEnergyChange(value);
    }
}

void PlayerResourceManager::SetNextTimeChargeEnergy() {
    if (auto* schedule = Schedule()) {
        // ChargeTime is in minutes, so 5 puts the next point 300 seconds from now.
        schedule->SetRecoverEnergy(engine::DateTime::Now().AddSeconds(60.0 * EnergyConfig().ChargeTime));
    }
}

void PlayerResourceManager::UpdateEnergy() {
    engine::DateTime now = engine::DateTime::Now();
    if (!CanChargeEnergy() || !(NextChargeEnergy() < now)) {
        return;
    }
    const auto& rules = EnergyConfig();
    // One point was earned at the due time itself and one more for each full ChargeTime since: at
    // 5 minutes each, being 12 minutes late gives 12 / 5 + 1 = 3 points.
    auto minutes = static_cast<std::int64_t>(now.SecondsSince(NextChargeEnergy()) / 60.0);
    // A chargeTime below a minute is refused when the rules arrive; this keeps a bad one harmless.
    std::int64_t points = minutes / std::max(1, rules.ChargeTime) + 1;
    int energy = ClampToInt(SaturatingAdd<std::int64_t>(UserData::Energy().Value(), points));
    if (energy < rules.MaxEnergy) {
        UserData::Energy().SetValue(energy);
        // Counts from now, so the 2 minutes left over in that example are dropped.
        SetNextTimeChargeEnergy();
    } else {
        UserData::Energy().SetValue(rules.MaxEnergy);
    }
}

void PlayerResourceManager::Regenerate() {
    // Waits for the catch-up: a single point granted earlier would move the due time forward and
    // lose the rest of the time away.
    if (!caughtUp_ || !HasConfig() || !CanChargeEnergy() || !(NextChargeEnergy() < engine::DateTime::Now())) {
        return;
    }
    UserData::Energy().SetValue(UserData::Energy().Value() + 1);
    if (OnEnergyChange) {
        OnEnergyChange(1);
    }
    if (UserData::Energy().Value() < EnergyConfig().MaxEnergy) {
        SetNextTimeChargeEnergy();
    } else {
        UserData::Energy().SetValue(EnergyConfig().MaxEnergy);
    }
}

void PlayerResourceManager::ResetGunUnlockByTryAds() {
    int gun = UserData::CurrentTryGun().Value();
    if (gun == 0) {
        return;
    }
    if (auto list = UserData::WeaponList().Value()) {
        // Level 0 locks the weapon again. The list is edited in place, so its subscribers are told
        // by the Raise below.
        list->SetWeaponLevel(gun, 0);
        UserData::WeaponList().Raise();
    }
    UserData::CurrentTryGun().SetAndRaise(0);
    std::pair<Tolvane::ContextProperty<int>*, Tolvane::ContextProperty<int>*> slots[] = {
        {&UserData::PreviousMainGunEquipped(), &UserData::EquippedMainWeapon()},
        {&UserData::PreviousMeleeGunEquipped(), &UserData::EquippedMeleeWeapon()},
        {&UserData::PreviousSpecialGunEquipped(), &UserData::EquippedSpecialWeapon()},
        {&UserData::PreviousHeavyGunEquipped(), &UserData::EquippedHeavyWeapon()}};
    for (auto [previous, equipped] : slots) {
        // All four slots go back, not just the one holding the trial weapon; 0 means nothing was
        // recorded and leaves the slot alone.
        if (int id = previous->Value(); id != 0) {
            equipped->SetAndRaise(id);
        }
    }
}

void PlayerResourceManager::OnStart() {
    Run(StartWhenConfigured());
}

engine::Routine PlayerResourceManager::StartWhenConfigured() {
    co_await engine::Until{[] { return HasConfig(); }};
    UpdateEnergy();
    // Set only after UpdateEnergy, since it lets Regenerate start.
    caughtUp_ = true;
    disposables_.Add(Config::TuningInForce::FollowRemoteDays());
    UpdateBPQuestTime();
    ResetGunUnlockByTryAds();
}

void PlayerResourceManager::OnUpdate() {
    // Unscaled time, so this timer ignores any slowing or pausing of the game's time scale.
    currentTimer += engine::Time::UnscaledDelta();
    Regenerate();
}

void PlayerResourceManager::OnQuit() {
    // Start does the same, which covers a session that ended without reaching this call.
    ResetGunUnlockByTryAds();
}

void PlayerResourceManager::OnDestroyed() {
    engine::Routines::Stop(_questTimeCoroutine);
    disposables_.Clear();
}

} // namespace Grimhollow
