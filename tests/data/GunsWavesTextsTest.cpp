/*
 * Checks gun upgrades, gun specs, wave indices and localized texts against a booted profile. The
 * tests share state through UserData: a level, gold amount or day index is stored there, then the
 * component under test is asked what it makes of it. Gun components are built on fresh objects and
 * given their table rows by hand, while the wave loader and the text store read their own tables.
 * Expected numbers come from the loaded tables where possible, so a price or damage change in the
 * data does not break the tests.
 */
#include "DataFixture.h"
#include "data/profile/Language.h"
#include "data/profile/WeaponList.h"
#include "data/tables/GunConfig.h"
#include "data/tables/GunUpgradeConfig.h"
#include "data/texts/Localization.h"
#include "data/texts/LocalizedLabel.h"
#include "data/waves/WaveConfigLoader.h"
#include "data/weapons/GunSpec.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/scene/GameObject.h"

using namespace Grimhollow;

class GunsWavesTextsTest : public DataTest {
protected:
    // The base fixture must be ready before Boot, and the tests below read profile values and
    // config tables straight away.
    void SetUp() override {
        DataTest::SetUp();
        Boot();
    }
    GunUpgrader& Upgrader(int gunId) {
        auto& upgrader = engine::GameObject::Create("Gun").AddComponent<GunUpgrader>();
        upgrader.GunId = gunId;
        // Keeps only this gun's rows, so a row's position is its level minus one: Upgrades[0] is
        // level 1.
        upgrader.Upgrades =
            Tolvane::GunUpgradeConfig::Instance()->Query([&](const auto& row) { return row.GunID == gunId; });
        return upgrader;
    }
    void SaveLevel(int gunId, int level) {
        // Gun ids start at 1 while the list starts at 0, so gun 5 sits at index 4. The record is
        // changed in place, which is why Raise has to follow.
        UserData::WeaponList().Value()->weaponDatas.at(gunId - 1).level = level;
        UserData::WeaponList().Raise();
    }
};

TEST_F(GunsWavesTextsTest, ALockedGunUnlocksWithLevelOnesPriceAndTheLadderEndsAtItsTop) {
    auto& upgrader = Upgrader(5);
    const auto& rows = upgrader.Upgrades;
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(upgrader.NextGunLevel(), 1);
    // At level 0 there is no row of its own to show, so current and next both give the level 1
    // row.
    EXPECT_EQ(upgrader.CurrentUpgradeConfig(), rows[0]);
    EXPECT_EQ(upgrader.NextUpgradeConfig(), rows[0]);
    int upgraded = 0;
    upgrader.gunUpgraded = [&] { ++upgraded; };
    // Exactly the price of level 1, so the purchase leaves 0 and the second attempt fails for lack
    // of gold.
    UserData::Gold().SetValue(rows[0].GoldPrice);
    EXPECT_TRUE(upgrader.UpgradeByGold());
    EXPECT_EQ(upgrader.GunLevel(), 1);
    EXPECT_EQ(UserData::Gold().Value(), 0);
    EXPECT_FALSE(upgrader.UpgradeByGold()); // no gold left
    SaveLevel(5, 10);
    EXPECT_EQ(upgrader.CheckUpgradeState(), GunUpgradeState::Max);
    // With plenty of gold, a refusal can only come from the gun being at its top level.
    UserData::Gold().SetValue(1'000'000);
    EXPECT_FALSE(upgrader.UpgradeByGold());
    // Only the one successful purchase ran the callback; the two refused ones stayed silent.
    EXPECT_EQ(upgraded, 1);
    // A save from a longer ladder reads as its top, never past the rows.
    SaveLevel(5, 15);
    EXPECT_EQ(upgrader.GunLevel(), 10);
    // A stored 15 is read as 10 on this ten-row ladder, and level 10 is the row at index 9.
    EXPECT_EQ(upgrader.CurrentUpgradeConfig(), rows[9]);
    EXPECT_EQ(upgrader.CheckUpgradeState(), GunUpgradeState::Max);
}

TEST_F(GunsWavesTextsTest, UpgradeStateFollowsTheDayIndex) {
    auto& upgrader = Upgrader(5);
    int day = Tolvane::GunConfig::Instance()->Index_GunID.at(5)->UnlockOnMission;
    // The day index is compared directly with UnlockOnMission: one below it the gun is still
    // locked, and on it the gun can be unlocked.
    UserData::CurrentWave().SetValue(day - 1);
    EXPECT_EQ(upgrader.CheckUpgradeState(), GunUpgradeState::Locked);
    UserData::CurrentWave().SetValue(day);
    EXPECT_EQ(upgrader.CheckUpgradeState(), GunUpgradeState::Unlockable);
    SaveLevel(5, 1);
    // Read after SaveLevel, because the next row depends on the stored level: at level 1 it is the
    // level 2 row, whose own UnlockLevel sets the limit.
    UserData::CurrentWave().SetValue(upgrader.NextUpgradeConfig().UnlockLevel - 1);
    EXPECT_EQ(upgrader.CheckUpgradeState(), GunUpgradeState::Unupgradeable);
    UserData::CurrentWave().SetValue(upgrader.NextUpgradeConfig().UnlockLevel);
    EXPECT_EQ(upgrader.CheckUpgradeState(), GunUpgradeState::Upgradable);
    int raised = 0;
    auto subscription = UserData::WeaponList().Subscribe([&](const auto&) { ++raised; });
    // Cleared after subscribing, so a call made during Subscribe itself is not counted.
    raised = 0;
    // The stored level is already 1, so writing it again must not notify anyone.
    upgrader.GunLevel(1);
    EXPECT_EQ(raised, 0);
    subscription.Dispose();
}

TEST_F(GunsWavesTextsTest, SpecsTakeLevelOnesBaseAndAnUnlimitedReserve) {
    auto& spec = engine::GameObject::Create("Gun").AddComponent<GunSpec>();
    auto& upgrader = Upgrader(1);
    int updated = 0;
    spec.SpecUpdated.Connect([&] { ++updated; });
    // The fifth row plays the current level and the first row the base: damage follows the level,
    // while the fire rate stays that of level 1.
    spec.ApplyConfigs(*Tolvane::GunConfig::Instance()->Index_GunID.at(1), upgrader.Upgrades[4],
                      upgrader.Upgrades[0]);
    EXPECT_EQ(spec.totalAmmoInWave, GunSpec::UnlimitedReserve);
    EXPECT_EQ(spec.damage, upgrader.Upgrades[4].Damage);
    EXPECT_EQ(spec.baseFireRateInRpm, upgrader.Upgrades[0].FireRateInRpm);
    // Rounds per minute become seconds between shots; 600 would give 0.1.
    EXPECT_FLOAT_EQ(spec.FiringCooldown(), 60.0f / upgrader.Upgrades[0].FireRateInRpm);
    EXPECT_EQ(updated, 1);
}

TEST_F(GunsWavesTextsTest, WaveIndicesMoveWithinTheirTables) {
    auto& loader = engine::GameObject::Create("Waves").AddComponent<WaveConfigLoader>();
    int days = static_cast<int>(Tolvane::BattleWaveConfig::Instance()->dataArray.size());
    int goldrushChanges = 0;
    loader.OnGoldrushWaveChanged = [&] { ++goldrushChanges; };
    // The second argument picks the index to move: true for the day, false for gold rush. Stepping
    // back from day 0 stays at 0.
    loader.LoadWaveConfig(ResetMode::PUSH_BACK, true);
    EXPECT_EQ(loader.CurrentWave(), 0);
    loader.CurrentWave(days - 1);
    loader.LoadWaveConfig(ResetMode::NEXT_LEVEL, true);
    EXPECT_EQ(loader.CurrentWave(), days - 1);
    EXPECT_EQ(loader.currentWaveConfig, Tolvane::BattleWaveConfig::Instance()->dataArray.back());
    // The day steps back from days - 1 to days - 2, but the highest wave reached stays at days -
    // 1.
    loader.LoadWaveConfig(ResetMode::PUSH_BACK, true);
    EXPECT_EQ(UserData::HighestWave().Value(), days - 1);
    EXPECT_EQ(loader.CurrentWave(), days - 2);
    loader.LoadWaveConfig(ResetMode::NEXT_LEVEL, false);
    EXPECT_EQ(loader.CurrentGoldrushsWave(), 1);
    EXPECT_EQ(loader.CurrentWave(), days - 2);
    EXPECT_EQ(goldrushChanges, 1);
    int announced = 0;
    auto subscription = UserData::CurrentWave().Subscribe([&](int) { ++announced; });
    announced = 0;
    // A retry keeps the index, yet still announces it once so that listeners start the day again.
    loader.LoadWaveConfig(ResetMode::RETRY, true);
    EXPECT_EQ(announced, 1);
    subscription.Dispose();
    // A saved index past a (shorter) table is brought back into it before its row is read.
    UserData::CurrentWave().SetValue(500);
    UserData::currentEndlessWave().SetValue(-4);
    loader.LoadWaveConfig(ResetMode::RETRY, true);
    EXPECT_EQ(loader.CurrentWave(), days - 1);
    // Both ends are held: 500 became the last row and -4 became row 0.
    EXPECT_EQ(loader.CurrentGoldrushsWave(), 0);
    EXPECT_TRUE(Logged("is not a row of BattleWaveConfig"));
}

TEST_F(GunsWavesTextsTest, TextsFollowTheLanguageAndFillTheirValues) {
    using L = Language::ELocalizationLanguage;
    auto& texts = Ultility::Localization::Localization::Instance();
    EXPECT_EQ(&Ultility::Localization::Localization::Instance(), &texts);
    int changes = 0;
    texts.OnChangeLocalization.Connect([&] { ++changes; });
    texts.LocalizationLanguage(L::ja);
    EXPECT_EQ(texts.DictLocalizationData().at("iapstore.soldout"), "売り切れ");
    texts.LocalizationLanguage(L::ja);
    texts.LocalizationLanguage(L::de);
    EXPECT_EQ(texts.DictLocalizationData().at("main.lobby.payday"), "Zahltag");
    // Choosing ja, ja again and then de gives three signals, so repeating the current language
    // also notifies.
    EXPECT_EQ(changes, 3);
    texts.LocalizationLanguage(L::vi);
    // A language without texts leaves an empty dictionary, not the German one that was loaded
    // before.
    EXPECT_TRUE(texts.DictLocalizationData().empty());
    EXPECT_TRUE(Logged("Cannot find this language vi"));
    using Ultility::Localization::LocalizedLabel;
    EXPECT_EQ(LocalizedLabel::Fill("{0} of {1}, {0}!", {{0, "200"}, {1, "300"}}), "200 of 300, 200!");
    // Filled in a single pass: the "{1}" that comes in as a value is plain text and is not
    // replaced by "x".
    EXPECT_EQ(LocalizedLabel::Fill("{0} and {1}", {{0, "{1}"}, {1, "x"}}), "{1} and x");
    // A placeholder stays as written when its number has no value, when it is not a number, or
    // when it is empty.
    EXPECT_EQ(LocalizedLabel::Fill("{2} {x} {}", {{0, "a"}}), "{2} {x} {}");
}
