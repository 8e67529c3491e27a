#pragma once

#include "engine/core/Signal.h"
#include "framework/context/ContextProperty.h"

#include <cstdint>
#include <functional>
#include <string>

class WeaponList;
struct OfferPackage;
struct Language;
struct AdsGunRequirementLeft;

namespace Grimhollow {

/// The player profile: typed handles on fixed keys of the user-data store, each keyed by its own name.
/// It holds no values itself; the store does, the screens subscribe there and the local save writes the
/// saved keys through. Handles are made on first use, so nothing touches the store before start-up.
class UserData {
public:
    struct UserAdsData;
    struct UserEventsScheduled;

    /// Creates every profile property with its new-player value. Called once at start-up, before the
    /// local save loads the saved values over these.
    static void SetDefaultConfig();
    /// Every handle back to its type's zero value (0, false or no value), in declaration order.
    static void Reset();
    /// One heal kit less (the caller checks that one is owned), then OnConsumeFirstAid.
    static void ComsumeFirstAid();

    /// Raised after a heal kit is used; the player's health listens.
    static engine::Signal<>& OnConsumeFirstAid();
    /// Told the weapon id whenever a weapon's level is set to exactly 1; the lobby assigns it.
    static inline std::function<void(int)> OnWeaponUnlock;

    static Tolvane::ContextProperty<std::string>& UserName();
    static Tolvane::ContextProperty<std::string>& UserId();
    static Tolvane::ContextProperty<std::string>& GoogleId();
    static Tolvane::ContextProperty<std::string>& GameCenterId();
    static Tolvane::ContextProperty<std::string>& Language();
    static Tolvane::ContextProperty<std::int64_t>& Gold();
    static Tolvane::ContextProperty<std::int64_t>& PayMoney();
    static Tolvane::ContextProperty<int>& Energy();
    static Tolvane::ContextProperty<int>& Diamond();
    static Tolvane::ContextProperty<std::string>& FirebaseUserID();
    static Tolvane::ContextProperty<int>& Retension();
    static Tolvane::ContextProperty<std::int64_t>& LastTimeOnline();
    static Tolvane::ContextProperty<int>& Resurrections();
    static Tolvane::ContextProperty<int>& HighestWave();
    static Tolvane::ContextProperty<int>& CurrentWave();
    static Tolvane::ContextProperty<int>& WaveHpKilled();
    static Tolvane::ContextProperty<UserAdsData>& AdsData();
    static Tolvane::ContextProperty<UserEventsScheduled>& NextEventScheduled();
    static Tolvane::ContextProperty<::WeaponList>& WeaponList();
    static Tolvane::ContextProperty<bool>& HasRated();
    static Tolvane::ContextProperty<int>& ShowRatingWave();
    static Tolvane::ContextProperty<bool>& AdRemoved();
    static Tolvane::ContextProperty<int>& EquippedMainWeapon();
    static Tolvane::ContextProperty<int>& EquippedMeleeWeapon();
    static Tolvane::ContextProperty<int>& EquippedSpecialWeapon();
    static Tolvane::ContextProperty<int>& EquippedHeavyWeapon();
    static Tolvane::ContextProperty<std::string>& LoginDay();
    static Tolvane::ContextProperty<std::int64_t>& BattlePassToken();
    static Tolvane::ContextProperty<bool>& isPremiumPass();
    static Tolvane::ContextProperty<int>& FirstAid();
    static Tolvane::ContextProperty<int>& SoundVolume();
    static Tolvane::ContextProperty<int>& MusicVolume();
    static Tolvane::ContextProperty<int>& TouchSensitivity();
    static Tolvane::ContextProperty<bool>& isStartBattlePass();
    static Tolvane::ContextProperty<bool>& IsPlayedGoldRush();
    static Tolvane::ContextProperty<int>& DayToUnlockGoldRush();
    static Tolvane::ContextProperty<int>& currentEndlessWave();
    static Tolvane::ContextProperty<int>& DayToUnlockBattlePass();
    static Tolvane::ContextProperty<int>& AdsImpressionTotalCount();
    static Tolvane::ContextProperty<std::string>& CurrentDay();
    static Tolvane::ContextProperty<int>& AdsQuestTime();
    static Tolvane::ContextProperty<::OfferPackage>& OfferPackage();
    static Tolvane::ContextProperty<int>& BoltTheDualAdsRequired();
    static Tolvane::ContextProperty<::Language>& LanguageSelected();
    static Tolvane::ContextProperty<::AdsGunRequirementLeft>& AdsGunRequirementLeft();
    static Tolvane::ContextProperty<int>& TotalGunAdsWatched();
    static Tolvane::ContextProperty<int>& CurrentTryGun();
    static Tolvane::ContextProperty<int>& PreviousMainGunEquipped();
    static Tolvane::ContextProperty<int>& PreviousMeleeGunEquipped();
    static Tolvane::ContextProperty<int>& PreviousSpecialGunEquipped();
    static Tolvane::ContextProperty<int>& PreviousHeavyGunEquipped();
};

} // namespace Grimhollow

TOLVANE_DECLARE_TYPE(Grimhollow::UserData::UserAdsData)
TOLVANE_DECLARE_TYPE(Grimhollow::UserData::UserEventsScheduled)
TOLVANE_DECLARE_TYPE(WeaponList)
TOLVANE_DECLARE_TYPE(OfferPackage)
TOLVANE_DECLARE_TYPE(Language)
TOLVANE_DECLARE_TYPE(AdsGunRequirementLeft)
