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
    WeaponList().SetValue(std::make_shared<::WeaponList>(RosterSize));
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
    auto language = std::make_shared<::Language>();
    LanguageSelected().SetValue(language);
    // Set in place after publishing, as a new player's language is: nobody is told twice.
    language->language = ::Language::FromLocale(::Language::DeviceLocale());
    AdsGunRequirementLeft().SetValue(std::make_shared<::AdsGunRequirementLeft>());
    PreviousMainGunEquipped().SetAndRaise(1);
    PreviousMeleeGunEquipped().SetAndRaise(2);
    PreviousSpecialGunEquipped().SetAndRaise(3);
    PreviousHeavyGunEquipped().SetAndRaise(4);
}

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
    CurrentTryGun().SetValue({});
    PreviousMainGunEquipped().SetValue({});
    PreviousMeleeGunEquipped().SetValue({});
    PreviousSpecialGunEquipped().SetValue({});
    PreviousHeavyGunEquipped().SetValue({});
}

void UserData::ComsumeFirstAid() {
    FirstAid().SetValue(FirstAid().Value() - 1);
    OnConsumeFirstAid().Emit();
}

engine::Signal<>& UserData::OnConsumeFirstAid() {
    static engine::Signal<> signal;
    return signal;
}

Tolvane::ContextProperty<std::string>& UserData::UserName() {
    static Tolvane::ContextProperty<std::string> handle("UserName");
    return handle;
}

Tolvane::ContextProperty<std::string>& UserData::UserId() {
    static Tolvane::ContextProperty<std::string> handle("UserId");
    return handle;
}

Tolvane::ContextProperty<std::string>& UserData::GoogleId() {
    static Tolvane::ContextProperty<std::string> handle("GoogleId");
    return handle;
}

Tolvane::ContextProperty<std::string>& UserData::GameCenterId() {
    static Tolvane::ContextProperty<std::string> handle("GameCenterId");
    return handle;
}

Tolvane::ContextProperty<std::string>& UserData::Language() {
    static Tolvane::ContextProperty<std::string> handle("Language");
    return handle;
}

Tolvane::ContextProperty<std::int64_t>& UserData::Gold() {
    static Tolvane::ContextProperty<std::int64_t> handle("Gold");
    return handle;
}

Tolvane::ContextProperty<std::int64_t>& UserData::PayMoney() {
    static Tolvane::ContextProperty<std::int64_t> handle("PayMoney");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::Energy() {
    static Tolvane::ContextProperty<int> handle("Energy");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::Diamond() {
    static Tolvane::ContextProperty<int> handle("Diamond");
    return handle;
}

Tolvane::ContextProperty<std::string>& UserData::FirebaseUserID() {
    static Tolvane::ContextProperty<std::string> handle("FirebaseUserID");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::Retension() {
    static Tolvane::ContextProperty<int> handle("Retension");
    return handle;
}

Tolvane::ContextProperty<std::int64_t>& UserData::LastTimeOnline() {
    static Tolvane::ContextProperty<std::int64_t> handle("LastTimeOnline");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::Resurrections() {
    static Tolvane::ContextProperty<int> handle("Resurrections");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::HighestWave() {
    static Tolvane::ContextProperty<int> handle("HighestWave");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::CurrentWave() {
    static Tolvane::ContextProperty<int> handle("CurrentWave");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::WaveHpKilled() {
    static Tolvane::ContextProperty<int> handle("WaveHpKilled");
    return handle;
}

Tolvane::ContextProperty<UserData::UserAdsData>& UserData::AdsData() {
    static Tolvane::ContextProperty<UserAdsData> handle("AdsData");
    return handle;
}

Tolvane::ContextProperty<UserData::UserEventsScheduled>& UserData::NextEventScheduled() {
    static Tolvane::ContextProperty<UserEventsScheduled> handle("NextEventScheduled");
    return handle;
}

Tolvane::ContextProperty<::WeaponList>& UserData::WeaponList() {
    static Tolvane::ContextProperty<::WeaponList> handle("WeaponList");
    return handle;
}

Tolvane::ContextProperty<bool>& UserData::HasRated() {
    static Tolvane::ContextProperty<bool> handle("HasRated");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::ShowRatingWave() {
    static Tolvane::ContextProperty<int> handle("ShowRatingWave");
    return handle;
}

Tolvane::ContextProperty<bool>& UserData::AdRemoved() {
    static Tolvane::ContextProperty<bool> handle("AdRemoved");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::EquippedMainWeapon() {
    static Tolvane::ContextProperty<int> handle("EquippedMainWeapon");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::EquippedMeleeWeapon() {
    static Tolvane::ContextProperty<int> handle("EquippedMeleeWeapon");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::EquippedSpecialWeapon() {
    static Tolvane::ContextProperty<int> handle("EquippedSpecialWeapon");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::EquippedHeavyWeapon() {
    static Tolvane::ContextProperty<int> handle("EquippedHeavyWeapon");
    return handle;
}

Tolvane::ContextProperty<std::string>& UserData::LoginDay() {
    static Tolvane::ContextProperty<std::string> handle("LoginDay");
    return handle;
}

Tolvane::ContextProperty<std::int64_t>& UserData::BattlePassToken() {
    static Tolvane::ContextProperty<std::int64_t> handle("BattlePassToken");
    return handle;
}

Tolvane::ContextProperty<bool>& UserData::isPremiumPass() {
    static Tolvane::ContextProperty<bool> handle("isPremiumPass");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::FirstAid() {
    static Tolvane::ContextProperty<int> handle("FirstAid");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::SoundVolume() {
    static Tolvane::ContextProperty<int> handle("SoundVolume");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::MusicVolume() {
    static Tolvane::ContextProperty<int> handle("MusicVolume");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::TouchSensitivity() {
    static Tolvane::ContextProperty<int> handle("TouchSensitivity");
    return handle;
}

Tolvane::ContextProperty<bool>& UserData::isStartBattlePass() {
    static Tolvane::ContextProperty<bool> handle("isStartBattlePass");
    return handle;
}

Tolvane::ContextProperty<bool>& UserData::IsPlayedGoldRush() {
    static Tolvane::ContextProperty<bool> handle("IsPlayedGoldRush");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::DayToUnlockGoldRush() {
    static Tolvane::ContextProperty<int> handle("DayToUnlockGoldRush");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::currentEndlessWave() {
    static Tolvane::ContextProperty<int> handle("currentEndlessWave");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::DayToUnlockBattlePass() {
    static Tolvane::ContextProperty<int> handle("DayToUnlockBattlePass");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::AdsImpressionTotalCount() {
    static Tolvane::ContextProperty<int> handle("AdsImpressionTotalCount");
    return handle;
}

Tolvane::ContextProperty<std::string>& UserData::CurrentDay() {
    static Tolvane::ContextProperty<std::string> handle("CurrentDay");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::AdsQuestTime() {
    static Tolvane::ContextProperty<int> handle("AdsQuestTime");
    return handle;
}

Tolvane::ContextProperty<::OfferPackage>& UserData::OfferPackage() {
    static Tolvane::ContextProperty<::OfferPackage> handle("OfferPackage");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::BoltTheDualAdsRequired() {
    static Tolvane::ContextProperty<int> handle("BoltTheDualAdsRequired");
    return handle;
}

Tolvane::ContextProperty<::Language>& UserData::LanguageSelected() {
    static Tolvane::ContextProperty<::Language> handle("LanguageSelected");
    return handle;
}

Tolvane::ContextProperty<::AdsGunRequirementLeft>& UserData::AdsGunRequirementLeft() {
    static Tolvane::ContextProperty<::AdsGunRequirementLeft> handle("AdsGunRequirementLeft");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::TotalGunAdsWatched() {
    static Tolvane::ContextProperty<int> handle("TotalGunAdsWatched");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::CurrentTryGun() {
    static Tolvane::ContextProperty<int> handle("CurrentTryGun");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::PreviousMainGunEquipped() {
    static Tolvane::ContextProperty<int> handle("PreviousMainGunEquipped");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::PreviousMeleeGunEquipped() {
    static Tolvane::ContextProperty<int> handle("PreviousMeleeGunEquipped");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::PreviousSpecialGunEquipped() {
    static Tolvane::ContextProperty<int> handle("PreviousSpecialGunEquipped");
    return handle;
}

Tolvane::ContextProperty<int>& UserData::PreviousHeavyGunEquipped() {
    static Tolvane::ContextProperty<int> handle("PreviousHeavyGunEquipped");
    return handle;
}

} // namespace Grimhollow
