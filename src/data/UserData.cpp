/*
 * Fills the profile store with a new player's values, wipes it, and defines the accessors that the
 * rest of the game reaches it through. SetDefaultConfig runs Reset first and then writes the
 * starting values on top, so a property it does not mention starts at zero or empty. Each accessor
 * returns a reference to one function-local static handle, so all callers share the same one. A
 * new property needs its declaration in the header, a handle line at the end and a line in Reset.
 */
#include "data/UserData.h"

#include "data/profile/AdsGunRequirementLeft.h"
#include "data/profile/Language.h"
#include "data/profile/OfferPackage.h"
#include "data/profile/UserAdsData.h"
#include "data/profile/UserEventsScheduled.h"
#include "data/profile/WeaponList.h"
#include "engine/core/DateTime.h"

namespace Grimhollow {
namespace {

// A new player owns the whole roster's entries, every weapon locked; the loaders unlock the defaults.
constexpr int RosterSize = 17;

} // namespace

// The calls go from plain values to shared objects, which are made new here each time, so a second
// call leaves no old weapon list, schedule or offer behind in the store.
void UserData::SetDefaultConfig() {
    Reset();
    Gold().SetValue(0);
    Energy().SetValue(20);
    Diamond().SetValue(0);
    Resurrections().SetValue(0);
    HasRated().SetValue(false);
    ShowRatingWave().SetValue(19);
    LastTimeOnline().SetValue(0);
    AdsData().SetValue(std::make_shared<UserAdsData>());
    // The leading :: picks the global class. Inside a member of UserData the plain name WeaponList
    // finds the accessor function instead, and the same holds for OfferPackage, Language and
    // AdsGunRequirementLeft below.
    WeaponList().SetValue(std::make_shared<::WeaponList>(RosterSize));
    // One midnight serves all four scheduled times. It is the start of today, so a check such as
    // the energy one, which asks whether the time lies before now, finds it already due.
    engine::DateTime midnight = engine::DateTime::Today();
    NextEventScheduled().SetValue(
        std::make_shared<UserEventsScheduled>(midnight, midnight, midnight, midnight));
    EquippedMainWeapon().SetValue(1);
    EquippedMeleeWeapon().SetValue(2);
    EquippedSpecialWeapon().SetValue(3);
    EquippedHeavyWeapon().SetValue(4);
    BattlePassToken().SetValue(0);
    isPremiumPass().SetValue(false);
    LoginDay().SetValue(engine::DateTime::Now().ToDayText());
    CurrentDay().SetValue(engine::DateTime::Now().ToDayText());
    FirstAid().SetValue(0);
    SoundVolume().SetValue(5);
    MusicVolume().SetValue(5);
    TouchSensitivity().SetValue(5);
    currentEndlessWave().SetValue(0);
    DayToUnlockGoldRush().SetValue(40);
    DayToUnlockBattlePass().SetValue(5);
    IsPlayedGoldRush().SetValue(false);
    AdsImpressionTotalCount().SetValue(0);
    OfferPackage().SetValue(std::make_shared<::OfferPackage>());
    // The new object goes to LanguageSelected; the separate string handle Language() keeps the
    // empty state Reset gave it.
    auto language = std::make_shared<::Language>();
    LanguageSelected().SetValue(language);
    // Set in place after publishing, as a new player's language is: nobody is told twice.
    language->language = ::Language::FromLocale(::Language::DeviceLocale());
    AdsGunRequirementLeft().SetValue(std::make_shared<::AdsGunRequirementLeft>());
    // These repeat the four equipped ids set above. When a trial weapon ends,
    // ResetGunUnlockByTryAds copies each nonzero id here back to its equipped slot, so a changed
    // default loadout must be changed in both places.
    PreviousMainGunEquipped().SetAndRaise(1);
    PreviousMeleeGunEquipped().SetAndRaise(2);
    PreviousSpecialGunEquipped().SetAndRaise(3);
    PreviousHeavyGunEquipped().SetAndRaise(4);
}

// Numbers and flags take {}, which is 0 or false, while strings and shared objects are cleared.
// The list is written by hand, so a handle left out would carry its old value through a reset.
void UserData::Reset() {
    UserName().Clear();
    UserId().Clear();
    GoogleId().Clear();
    GameCenterId().Clear();
    Language().Clear();
    Gold().SetValue({});
    PayMoney().SetValue({});
    Energy().SetValue({});
    Diamond().SetValue({});
    FirebaseUserID().Clear();
    Retension().SetValue({});
    LastTimeOnline().SetValue({});
    Resurrections().SetValue({});
    HighestWave().SetValue({});
    CurrentWave().SetValue({});
    WaveHpKilled().SetValue({});
    AdsData().Clear();
    // With no object here, the energy code gets a null schedule and has to check for it before
    // reading or setting the recovery time.
    NextEventScheduled().Clear();
    WeaponList().Clear();
    HasRated().SetValue({});
    ShowRatingWave().SetValue({});
    AdRemoved().SetValue({});
    EquippedMainWeapon().SetValue({});
    EquippedMeleeWeapon().SetValue({});
    EquippedSpecialWeapon().SetValue({});
    EquippedHeavyWeapon().SetValue({});
    LoginDay().Clear();
    BattlePassToken().SetValue({});
    isPremiumPass().SetValue({});
    FirstAid().SetValue({});
    SoundVolume().SetValue({});
    MusicVolume().SetValue({});
    TouchSensitivity().SetValue({});
    isStartBattlePass().SetValue({});
    IsPlayedGoldRush().SetValue({});
    DayToUnlockGoldRush().SetValue({});
    currentEndlessWave().SetValue({});
    DayToUnlockBattlePass().SetValue({});
    AdsImpressionTotalCount().SetValue({});
    CurrentDay().Clear();
    AdsQuestTime().SetValue({});
    OfferPackage().Clear();
    BoltTheDualAdsRequired().SetValue({});
    LanguageSelected().Clear();
    AdsGunRequirementLeft().Clear();
    TotalGunAdsWatched().SetValue({});
    // Zero means no weapon is on trial, and ResetGunUnlockByTryAds then returns without touching
    // the slots.
    CurrentTryGun().SetValue({});
    PreviousMainGunEquipped().SetValue({});
    PreviousMeleeGunEquipped().SetValue({});
    PreviousSpecialGunEquipped().SetValue({});
    PreviousHeavyGunEquipped().SetValue({});
}

void UserData::ComsumeFirstAid() {
    // The count is stored before the signal goes out, so a listener that reads FirstAid sees the
    // new number: with 3 kits it reads 2.
    FirstAid().SetValue(FirstAid().Value() - 1);
    OnConsumeFirstAid().Emit();
}

// The static inside the function is built at the first call, so code that connects early cannot
// meet a signal that is not constructed yet.
engine::Signal<>& UserData::OnConsumeFirstAid() {
    static engine::Signal<> signal;
    return signal;
}

// Each handle is made on first use and keyed by its own name, so a key cannot drift from its accessor.
#define USER_DATA_HANDLE(Type, Name)                                                                         \
    Tolvane::ContextProperty<Type>& UserData::Name() {                                                       \
        static Tolvane::ContextProperty<Type> handle(#Name);                                                 \
        return handle;                                                                                       \
    }

// The line for Gold, for example, makes UserData::Gold() with the key "Gold". Renaming an accessor
// therefore renames its key too, and a value saved under the old name is no longer found; odd
// spellings such as Retension are part of the key. The type is pasted both before the function
// name and inside its body, so it must be written to resolve in both places, hence UserData:: and
// the leading ::.
USER_DATA_HANDLE(std::string, UserName)
USER_DATA_HANDLE(std::string, UserId)
USER_DATA_HANDLE(std::string, GoogleId)
USER_DATA_HANDLE(std::string, GameCenterId)
USER_DATA_HANDLE(std::string, Language)
USER_DATA_HANDLE(std::int64_t, Gold)
USER_DATA_HANDLE(std::int64_t, PayMoney)
USER_DATA_HANDLE(int, Energy)
USER_DATA_HANDLE(int, Diamond)
USER_DATA_HANDLE(std::string, FirebaseUserID)
USER_DATA_HANDLE(int, Retension)
USER_DATA_HANDLE(std::int64_t, LastTimeOnline)
USER_DATA_HANDLE(int, Resurrections)
USER_DATA_HANDLE(int, HighestWave)
USER_DATA_HANDLE(int, CurrentWave)
USER_DATA_HANDLE(int, WaveHpKilled)
USER_DATA_HANDLE(UserData::UserAdsData, AdsData)
USER_DATA_HANDLE(UserData::UserEventsScheduled, NextEventScheduled)
USER_DATA_HANDLE(::WeaponList, WeaponList)
USER_DATA_HANDLE(bool, HasRated)
USER_DATA_HANDLE(int, ShowRatingWave)
USER_DATA_HANDLE(bool, AdRemoved)
USER_DATA_HANDLE(int, EquippedMainWeapon)
USER_DATA_HANDLE(int, EquippedMeleeWeapon)
USER_DATA_HANDLE(int, EquippedSpecialWeapon)
USER_DATA_HANDLE(int, EquippedHeavyWeapon)
USER_DATA_HANDLE(std::string, LoginDay)
USER_DATA_HANDLE(std::int64_t, BattlePassToken)
USER_DATA_HANDLE(bool, isPremiumPass)
USER_DATA_HANDLE(int, FirstAid)
USER_DATA_HANDLE(int, SoundVolume)
USER_DATA_HANDLE(int, MusicVolume)
USER_DATA_HANDLE(int, TouchSensitivity)
USER_DATA_HANDLE(bool, isStartBattlePass)
USER_DATA_HANDLE(bool, IsPlayedGoldRush)
USER_DATA_HANDLE(int, DayToUnlockGoldRush)
USER_DATA_HANDLE(int, currentEndlessWave)
USER_DATA_HANDLE(int, DayToUnlockBattlePass)
USER_DATA_HANDLE(int, AdsImpressionTotalCount)
USER_DATA_HANDLE(std::string, CurrentDay)
USER_DATA_HANDLE(int, AdsQuestTime)
USER_DATA_HANDLE(::OfferPackage, OfferPackage)
USER_DATA_HANDLE(int, BoltTheDualAdsRequired)
USER_DATA_HANDLE(::Language, LanguageSelected)
USER_DATA_HANDLE(::AdsGunRequirementLeft, AdsGunRequirementLeft)
USER_DATA_HANDLE(int, TotalGunAdsWatched)
USER_DATA_HANDLE(int, CurrentTryGun)
USER_DATA_HANDLE(int, PreviousMainGunEquipped)
USER_DATA_HANDLE(int, PreviousMeleeGunEquipped)
USER_DATA_HANDLE(int, PreviousSpecialGunEquipped)
USER_DATA_HANDLE(int, PreviousHeavyGunEquipped)

#undef USER_DATA_HANDLE

} // namespace Grimhollow
