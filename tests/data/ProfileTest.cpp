/*
 * Takes the player profile through its defaults, a save and reload, damaged stored data and the
 * rules of its records. UserData holds the live values, the key-value store holds their saved
 * text, and the save system moves data between the two. Stored text and the device locale must
 * therefore be set before Boot, which reads them. Records are reached through pointers and edited
 * in place; some of their operations publish the change themselves, and direct edits need a Raise.
 * The device language mapping is tested on its own, without a profile.
 */
#include "DataFixture.h"
#include "data/profile/AdsGunRequirementLeft.h"
#include "data/profile/Language.h"
#include "data/profile/OfferPackage.h"
#include "data/profile/UserAdsData.h"
#include "data/profile/UserEventsScheduled.h"
#include "data/profile/WeaponList.h"

#include <nlohmann/json.hpp>

using Grimhollow::UserData;

class ProfileTest : public DataTest {};

TEST_F(ProfileTest, NewProfileHasItsDefaultsAndSurvivesARestartOfTheStore) {
    // Set before Boot, because a new profile takes its first language from the device; here that
    // gives pt.
    Language::DeviceLocale() = "pt_BR.UTF-8";
    Boot();
    EXPECT_EQ(UserData::Energy().Value(), 20);
    EXPECT_EQ(UserData::Gold().Value(), 0);
    EXPECT_EQ(UserData::ShowRatingWave().Value(), 19);
    EXPECT_EQ(UserData::DayToUnlockGoldRush().Value(), 40);
    EXPECT_EQ(UserData::DayToUnlockBattlePass().Value(), 5);
    EXPECT_EQ(UserData::EquippedHeavyWeapon().Value(), 4);
    EXPECT_EQ(UserData::WeaponList().Value()->weaponDatas.size(), 17u);
    EXPECT_EQ(UserData::LanguageSelected().Value()->language, Language::ELocalizationLanguage::pt);
    EXPECT_EQ(UserData::LoginDay().Value(), "5/3/2026 02:00:00 PM");
    EXPECT_EQ(UserData::NextEventScheduled().Value()->RecoverEnergy, engine::DateTime::Today());

    // A played profile: values of every kind, records changed in place and raised.
    UserData::Gold().SetValue(9'000'000'000);
    UserData::Energy().SetValue(7);
    UserData::HasRated().SetValue(true);
    // Writes through the shared record, so the Raise on the next line is what announces it.
    UserData::WeaponList().Value()->SetWeaponLevel(5, 3);
    UserData::WeaponList().Raise();
    UserData::AdsData().Value()->AddFreeAdsWatched("q03");
    UserData::OfferPackage().Value()->BuyOffer("gh.shop.offerpack.op01");
    UserData::AdsGunRequirementLeft().Value()->dictGunAdsRequired[17] = 4;
    UserData::AdsGunRequirementLeft().Raise();
    UserData::LanguageSelected().Value()->language = Language::ELocalizationLanguage::ja;
    UserData::LanguageSelected().Raise();
    UserData::NextEventScheduled().Value()->SetRecoverEnergy(engine::DateTime::Now().AddSeconds(600));
    // Taken from the record and not from the clock again, so the value compared after the reload
    // is exactly the one that was saved.
    engine::DateTime due = UserData::NextEventScheduled().Value()->RecoverEnergy;
    // The checks below read the store directly, so they mean nothing if this save failed.
    ASSERT_TRUE(save->SaveAll());
    // Records are saved with their members in declaration order.
    EXPECT_EQ(engine::KeyValueStore::Shared().Get("LanguageSelected"),
              std::optional<std::string>(R"({"language":6,"TotalLanguageCount":15})"));
    EXPECT_TRUE(engine::KeyValueStore::Shared()
                    .Get("WeaponList")
                    .value_or("")
                    .starts_with(R"({"weaponDatas":[{"id":1,"level":0,"hasTriedAdsBefore":false},)"));
    EXPECT_TRUE(engine::KeyValueStore::Shared().Get("AdsData").value_or("").starts_with(
        R"({"UserType":0,"ConsecutiveAds":0,"AdsEnergyRemain":)"));

    // A new run: the store closed and opened again, the profile back at its defaults, the save set up anew.
    save.reset();
    engine::KeyValueStore::Shared().Close();
    engine::KeyValueStore::Shared().Open(savePath.string());
    // Puts the live values back to their defaults. Without this the old values would still be in
    // memory and the checks after Setup would pass without any loading.
    UserData::SetDefaultConfig();
    // Shows that the reset worked, so the gold found after Setup must have come from the store.
    EXPECT_EQ(UserData::Gold().Value(), 0);
    save = std::make_unique<Tolvane::LocalSaveSystem>();
    save->Setup();
    // Nine billion does not fit in 32 bits, so this also fails if the amount is narrowed anywhere
    // between saving and loading.
    EXPECT_EQ(UserData::Gold().Value(), 9'000'000'000);
    EXPECT_EQ(UserData::Energy().Value(), 7);
    EXPECT_TRUE(UserData::HasRated().Value());
    EXPECT_EQ(UserData::WeaponList().Value()->GetWeapon(5).level, 3);
    EXPECT_TRUE(UserData::AdsData().Value()->IsInWatchedAdsFree("q03"));
    EXPECT_TRUE(UserData::OfferPackage().Value()->HasOffer("gh.shop.offerpack.op01"));
    EXPECT_EQ(UserData::AdsGunRequirementLeft().Value()->dictGunAdsRequired.at(17), 4);
    EXPECT_EQ(UserData::LanguageSelected().Value()->language, Language::ELocalizationLanguage::ja);
    EXPECT_EQ(UserData::NextEventScheduled().Value()->RecoverEnergy, due);
    EXPECT_FALSE(Logged("Invalid Cast"));
    EXPECT_FALSE(Logged("Invalide data"));
}

TEST_F(ProfileTest, ABrokenWeaponListLogsAndFallsBackWhileTheOtherKeysKeepTheirValues) {
    auto& device = engine::KeyValueStore::Shared();
    // The level is text where a number belongs. It has to be stored before Boot, which is when the
    // keys are read.
    device.Set("WeaponList", R"({"weaponDatas":[{"id":1,"level":"high"}]})");
    device.Set("Gold", "1500");
    device.Set("AdsData", R"({"UserType":2,"currentRewardedSkip":4})");
    Boot();
    EXPECT_TRUE(Logged("Invalide data: "));
    auto list = UserData::WeaponList().Value();
    // The whole list falls back to its 17 default entries; the single entry that was stored is not
    // kept in part.
    ASSERT_EQ(list->weaponDatas.size(), 17u);
    EXPECT_EQ(list->GetWeapon(1).level, 0);
    EXPECT_EQ(UserData::Gold().Value(), 1500);
    EXPECT_EQ(UserData::AdsData().Value()->UserType, 2);
    EXPECT_EQ(UserData::AdsData().Value()->currentRewardedSkip, 4);
    EXPECT_EQ(UserData::AdsData().Value()->AdsGoldRemain, 0); // absent member: the constructed value
}

TEST_F(ProfileTest, WeaponListWritesOnlyInsideTheListAndAnnouncesUnlocks) {
    Boot();
    std::vector<int> unlocked;
    // The handler is shared by the whole program and captures a local vector, so it is cleared at
    // the end of the test.
    UserData::OnWeaponUnlock = [&](int id) { unlocked.push_back(id); };
    auto list = UserData::WeaponList().Value();
    struct Case {
        int id, level;
        // Whether the two writes should change the list at all.
        bool written;
    } cases[] = {{5, 1, true},   {5, 2, true},   {0, 1, false},
                 {-3, 1, false}, {18, 1, false}, {1000000, 1, false}};
    // Valid ids run from 1 to 17, so 0 and 18 test both edges. An id outside must leave the list
    // untouched, with nothing added.
    for (const Case& c : cases) {
        // A copy of the record, not of the pointer, so it keeps the state from before the writes.
        WeaponList before = *list;
        list->SetWeaponLevel(c.id, c.level);
        list->SetWeaponTryAds(c.id, true);
        EXPECT_EQ(!(before.weaponDatas == list->weaponDatas), c.written) << c.id;
    }
    // Gun 5 is written twice but announced once: going from 0 to 1 unlocks it, going from 1 to 2
    // is only an upgrade.
    EXPECT_EQ(unlocked, std::vector<int>{5});
    EXPECT_EQ(list->GetWeapon(17), (WeaponData{17, 0, false}));
    // An id outside the list gives a default record instead of failing.
    EXPECT_EQ(list->GetWeapon(18), WeaponData{});
    // The result is an optional, so this checks that it is empty, not that the gun was found
    // untried.
    EXPECT_FALSE(list->IsTriedAdsGun(0));
    EXPECT_FALSE(list->IsTriedAdsGun(99));
    // Compared with a filled optional, since a plain truth check would also pass for a stored
    // false.
    EXPECT_EQ(list->IsTriedAdsGun(5), std::optional<bool>(true));
    UserData::OnWeaponUnlock = nullptr;
}

TEST_F(ProfileTest, RecordOperationsRaiseOnlyWhenTheyChangeSomething) {
    Boot();
    int raised = 0;
    auto counted = [&](auto& handle) { return handle.Subscribe([&](const auto&) { ++raised; }); };
    counted(UserData::AdsData());
    counted(UserData::OfferPackage());
    // Drops any calls made while subscribing, so the count covers only the operations below.
    raised = 0;
    auto ads = UserData::AdsData().Value();
    ads->AddFreeAdsWatched("q01");
    ads->AddFreeAdsWatched("q01");
    EXPECT_EQ(ads->listWatchedAdsFree.size(), 1u);
    ads->WatchAdsGold(); // at 0 it stays 0 and still publishes
    EXPECT_EQ(ads->AdsGoldRemain, 0);
    UserData::OfferPackage().Value()->BuyOffer("op");
    UserData::OfferPackage().Value()->BuyOffer("op");
    // One for the first q01, one for WatchAdsGold and one for the first op. The repeated q01 and
    // op change nothing and raise nothing.
    EXPECT_EQ(raised, 3);

    int consumed = 0;
    auto id = UserData::OnConsumeFirstAid().Connect([&] { ++consumed; });
    UserData::FirstAid().SetValue(3);
    // Takes one from the stock, 3 to 2, and fires the signal once.
    UserData::ComsumeFirstAid();
    EXPECT_EQ(UserData::FirstAid().Value(), 2);
    EXPECT_EQ(consumed, 1);
    // The handler refers to a local counter, so it must be gone before the test returns.
    UserData::OnConsumeFirstAid().Disconnect(id);
}

TEST_F(ProfileTest, DeviceLanguagesMapToOfferedLanguages) {
    using L = Language::ELocalizationLanguage;
    // Chinese is split by script: the region decides for zh_CN and zh_TW, and a written Hant
    // decides for zh-Hant-HK. Vietnamese has an enum value but maps to English, as does the bare C
    // locale. Both underscore and hyphen forms must be understood, with or without an encoding
    // suffix.
    std::pair<const char*, L> cases[] = {
        {"vi_VN", L::en},      {"pt_BR.UTF-8", L::pt}, {"ja_JP", L::ja},
        {"zh_CN", L::zh_Hans}, {"zh_TW", L::zh_Hant},  {"zh-Hant-HK", L::zh_Hant},
        {"de", L::de},         {"C", L::en},           {"th_TH", L::th}};
    for (auto [locale, language] : cases) {
        EXPECT_EQ(Language::FromLocale(locale), language) << locale;
    }
}
