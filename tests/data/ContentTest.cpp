// The content check: what the readers require of the shipped tables, tuning and texts, and every id,
// path and key that one piece of content names in another.
#include "DataFixture.h"
#include "data/remote/AdsBattlePassConfigSO.h"
#include "data/remote/AdsGunConfig.h"
#include "data/remote/AdsResurrectConfigSO.h"
#include "data/remote/BattleWaveConfigSO.h"
#include "data/remote/BuffDivineShieldConfig.h"
#include "data/remote/ConfigRules.h"
#include "data/remote/GameDataConfigSO.h"
#include "data/remote/TuningAsset.h"
#include "data/tables/BattlePassConfig.h"
#include "data/tables/BattlePassRewardConfig.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/tables/ConfigDiamondPack.h"
#include "data/tables/ConfigGoldPack.h"
#include "data/tables/ConfigHealKitPack.h"
#include "data/tables/ConfigOfferPack.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/tables/GunConfig.h"
#include "data/tables/GunUpgradeConfig.h"
#include "data/tables/ItemConfig.h"
#include "data/tables/QuestConfig.h"
#include "data/tables/WeatherConfig.h"
#include "data/tables/ZombieConfig.h"
#include "data/texts/LocalizationData.h"
#include "engine/assets/FileBytes.h"
#include "engine/scene/GameObject.h"
#include "framework/common/ProjectUtils.h"
#include "services/remote/FirebaseRemoteConfigManager.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <set>

using namespace Tolvane;
using Grimhollow::GunType;
using Grimhollow::Config::ConfigRules;

namespace {

// Accepts a text only if all of it is one decimal int. from_chars stops at the first character
// that does not fit, so the end check is what rejects "12a"; a value too large for int fails
// through the error code.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int>(value)
                                                                    : std::nullopt;
}

bool IsGun(int id) {
    return GunConfig::Instance()->Index_GunID.contains(id);
}

} // namespace

// Gives each test freshly booted tables. A fatal failure in SetUp keeps the test body from
// running, so the tests can rely on tables that loaded without a logged field error or duplicate.
class ContentTest : public DataTest {
protected:
    void SetUp() override {
        // Has to come first: it attaches the log listener that the checks below read and sets the
        // asset path that Boot loads from.
        DataTest::SetUp();
        Boot();
        // The check is a plain substring search over everything logged so far, so any message with
        // "line" in it fails here, whatever its subject.
        ASSERT_FALSE(Logged("line")) << "a table reported a bad field";
        ASSERT_FALSE(Logged("Duplicated Value"));
    }
    // Hands back the upgrade rows of one gun. The roster test expects them in level order, and the
    // quest test uses their number as the gun's highest level.
    std::vector<GunUpgradeConfigData> Levels(int gunId) const {
        return GunUpgradeConfig::Instance()->Query([&](const auto& row) { return row.GunID == gunId; });
    }
};

TEST_F(ContentTest, BatchesAreSingletonsAndLoadingTwiceKeepsTheTableObjects) {
    for (const char* name : {"TolProjectConfigBatch", "TolvaneConfigBatch"}) {
        auto file = engine::Resources::Find(std::string("Configs/") + name + ".json");
        if (!file) {
            continue; // the framework's batch comes with the framework
        }
        auto json = nlohmann::json::parse(*engine::ReadFileBytes(*file));
        EXPECT_EQ(json["mode"], "Singleton") << name;
    }
    // Both are taken before the batch is loaded a second time, so the comparisons below show
    // whether the reload replaced the objects that earlier callers may still hold.
    auto guns = GunConfig::Instance();
    auto days = BattleWaveConfig::Instance();
    LoadBatch("TolProjectConfigBatch");
    EXPECT_EQ(GunConfig::Instance(), guns);
    EXPECT_EQ(BattleWaveConfig::Instance(), days);
    // The table can also be reached through the user context, and that way must lead to the same
    // object as Instance().
    Tolvane::ContextProperty<GunConfig> published;
    EXPECT_EQ(published.Value(), guns);
}

// Works from the live properties to the table: each profile property needs a row, with the data
// type spelled exactly like its type name, unless it is a reference type. Rows without a live
// property are not reported.
TEST_F(ContentTest, EveryProfileKeyIsSavedWithItsTypeWord) {
    static const std::set<std::string> Words = {"int", "long", "float", "string", "bool"};
    auto table = Tolvane::ContextProperty<ConfigProperty>().Value();
    ASSERT_TRUE(table);
    std::set<std::string> keys;
    for (const auto& row : table->dataArray) {
        // insert gives false in second when the key is already there, which is how a repeated key
        // shows up.
        EXPECT_TRUE(keys.insert(row.Key).second) << row.Key;
        EXPECT_GT(row.Device, 0) << row.Key;
    }
    for (const char* transient :
         {"Quality", "ZombieKilledInWave", "GoldInWave", "ZombiesInWave", "GoldInGoldRush"}) {
        EXPECT_FALSE(keys.contains(transient)) << transient;
    }
    int profileKeys = 0;
    for (Property* property : UserContext::Instance().GetProperties()) {
        const TypeInfo& type = property->DataType();
        // Published tables sit in the same property list and are told apart only by this prefix of
        // the type name. A profile type that began with it would be skipped too, and the count at
        // the end would come out short.
        if (std::string(type.fullName).starts_with("Tolvane.")) {
            continue; // a published table
        }
        ++profileKeys;
        auto row = table->Index_Key.find(property->Key());
        // Fatal, because the row is dereferenced right after.
        ASSERT_NE(row, table->Index_Key.end()) << property->Key();
        if (type.referenceType) {
            EXPECT_FALSE(Words.contains(row->second->DataType))
                << property->Key(); // tracking would read a record as a number
        } else {
            EXPECT_EQ(row->second->DataType, type.fullName) << property->Key();
        }
    }
    // The fixed total notices a property that is added, dropped or skipped by the prefix test. It
    // has to change together with the profile.
    EXPECT_EQ(profileKeys, 51);
}

TEST_F(ContentTest, GunsHaveTheirRosterAndLevels) {
    const auto& guns = GunConfig::Instance()->dataArray;
    ASSERT_EQ(guns.size(), 17u);
    // Starting from 0 makes the first id positive, and the strict comparison makes ids rise
    // through the whole table, across guns, which also rules out duplicates.
    int lastUpgradeId = 0;
    for (const auto& row : GunUpgradeConfig::Instance()->dataArray) {
        EXPECT_GT(row.UpgradeID, lastUpgradeId);
        lastUpgradeId = row.UpgradeID;
        EXPECT_TRUE(IsGun(row.GunID)) << row.UpgradeID;
    }
    for (std::size_t i = 0; i < guns.size(); ++i) {
        const auto& gun = guns[i];
        SCOPED_TRACE(gun.GunName);
        // Ids follow the row order without gaps: row 0 holds gun 1 and row 16 holds gun 17.
        EXPECT_EQ(gun.GunID, static_cast<int>(i) + 1);
        EXPECT_GE(static_cast<int>(gun.GunType), 1);
        EXPECT_LE(static_cast<int>(gun.GunType), 4);
        // Works in both directions: guns 1 and 2 must have the flag, and the others must not.
        EXPECT_EQ(gun.UnlockOnDefault, gun.GunID <= 2);
        EXPECT_GT(gun.BulletAmount, 0);
        auto levels = Levels(gun.GunID);
        // Fatal, so that levels[0] exists when the loop below uses it as the base for the fire
        // rate.
        ASSERT_GE(levels.size(), 10u);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const auto& level = levels[k];
            EXPECT_EQ(level.GunLevel, static_cast<int>(k) + 1);
            EXPECT_GT(level.Damage, 0);
            EXPECT_GT(level.ClipSize, 0);
            // Compared with the first level, not with the one before. With rates of 100, 130 and
            // 120 the table still passes; 100, 130 and 90 does not.
            EXPECT_GE(level.FireRateInRpm, levels[0].FireRateInRpm);
            EXPECT_GT(level.FireRateInRpm, 0);
            EXPECT_GE(level.TotalAmmoInWave, level.ClipSize);
            // The unlock level may repeat from one gun level to the next but may not drop. The
            // first gun level has no predecessor and is held against 0.
            EXPECT_GE(level.UnlockLevel, k ? levels[k - 1].UnlockLevel : 0);
            // Gun 15 needs both amounts in whole threes: a clip of 30 passes and one of 31 fails.
            if (gun.GunID == 15) {
                EXPECT_EQ(level.ClipSize % 3, 0);
                EXPECT_EQ(level.TotalAmmoInWave % 3, 0);
            }
        }
    }
    // Returns a copy of the row, so the checks below read like lookups by gun id.
    auto at = [&](int id) { return *GunConfig::Instance()->Index_GunID.at(id); };
    EXPECT_EQ(at(4).UnlockOnMission, 1);
    EXPECT_GT(at(3).UnlockOnMission, at(4).UnlockOnMission);
    EXPECT_TRUE(at(1).UnlimitedAmmo);
    EXPECT_EQ(at(17).GunName, "BolterTheDual");
    // The new player's loadout and trial fallbacks name a gun of each slot.
    GunType slots[] = {GunType::Main, GunType::Melee, GunType::Special, GunType::Heavy};
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(at(id).GunType, slots[id - 1]);
    }
    // Types were held to 1 to 4 above, so four groups mean that each of those types has at least
    // one gun.
    EXPECT_EQ(GunConfig::Instance()->Group_GunType.Size(), 4u);
}

TEST_F(ContentTest, DaysAndGoldrushWavesMeetTheSpawnersRules) {
    const auto& days = BattleWaveConfig::Instance()->dataArray;
    const auto& rush = EndlessWaveConfig::Instance()->dataArray;
    EXPECT_EQ(days.size(), 60u);
    EXPECT_EQ(rush.size(), 60u);
    // The rules return one text for each problem found. Reporting each as a failure of its own
    // lists them all in a single run instead of stopping at the first.
    for (const auto& problem : ConfigRules::Days(days)) {
        ADD_FAILURE() << problem;
    }
    for (const auto& problem : ConfigRules::Goldrush(rush)) {
        ADD_FAILURE() << problem;
    }
    int payDays = 0, male = 0, female = 0, both = 0;
    std::set<int> weathers, regions;
    std::set<bool> daylight;
    for (const auto& day : days) {
        payDays += day.WaveName.find("Pay Day") != std::string::npos;
        // A day adds to at most one of these three counters. Type9Count 5 with Type8Count 0 goes
        // to male, the reverse to female, and 5 with 3 to both; a day with neither type is not
        // counted.
        male += day.Type9Count > 0 && day.Type8Count == 0;
        female += day.Type8Count > 0 && day.Type9Count == 0;
        both += day.Type8Count > 0 && day.Type9Count > 0;
        weathers.insert(day.Weather);
        regions.insert(day.Region);
        // The day's Weather is a row position in the weather table, not an id to search for. With
        // at(), a position outside the table throws and fails the test instead of reading past the
        // end.
        daylight.insert(WeatherConfig::Instance()->dataArray.at(day.Weather).Day);
    }
    EXPECT_GT(payDays, 0);
    EXPECT_GT(male, 0);
    EXPECT_GT(female, 0);
    EXPECT_GT(both, 0);
    EXPECT_GE(weathers.size(), 4u);
    EXPECT_EQ(regions.size(), 5u);
    // A set of bool can hold two values at most, so a size of 2 means that the days use weather
    // with the Day flag set as well as weather without it.
    EXPECT_EQ(daylight.size(), 2u);
    const auto& zombies = ZombieConfig::Instance()->dataArray;
    ASSERT_EQ(zombies.size(), 9u);
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        // Position, id and type are tied together: row 7 must hold id 8 and type 8. Inserting a
        // row in the middle therefore shifts the ids of those after it.
        EXPECT_EQ(zombies[i].ZombieID, static_cast<int>(i) + 1);
        EXPECT_EQ(zombies[i].ZombieType, zombies[i].ZombieID);
        EXPECT_GT(zombies[i].HpScale, 0);
        EXPECT_GT(zombies[i].Speed, 0);
    }
}

TEST_F(ContentTest, TuningRecordsAreCompleteAndTheFirstAidItemLeads) {
    const auto& builtin = *Grimhollow::Config::GameDataConfigSO::Builtin()->data;
    for (const auto& problem : ConfigRules::GameData(builtin)) {
        ADD_FAILURE() << problem;
    }
    // The parts check works on JSON text, so the built-in record is written out and sent through
    // the parser. Output that is not valid JSON throws at this point.
    std::string text = nlohmann::json::parse(builtin.ToJSON()).dump();
    EXPECT_TRUE(ConfigRules::GameDataParts(text).empty());
    // One open entry under exactly this name is enough; further entries cannot turn the result
    // back to false.
    bool winOpen = false;
    for (const auto& menu : builtin.interstitialConfig.interstitialList) {
        winOpen |= menu.menuName == "BATTLE_WIN_INT" && menu.isOpen;
    }
    EXPECT_TRUE(winOpen) << "no interstitial could ever follow a won battle";
    EXPECT_TRUE(ConfigRules::AdsGuns(Grimhollow::Config::AdsGunConfig::Builtin()->data).empty());
    EXPECT_TRUE(ConfigRules::AdsBattlePass(*Grimhollow::Config::AdsBattlePassConfigSO::Builtin()).empty());
    EXPECT_TRUE(ConfigRules::AdsResurrect(*Grimhollow::Config::AdsResurrectConfigSO::Builtin()).empty());
    auto shield = Grimhollow::BuffDivineShieldConfig::Builtin();
    EXPECT_GT(shield->effectTime, 0);
    EXPECT_GT(shield->cooldown, 0);
    EXPECT_GE(shield->hitIgnoreCount, 1);
    // Stands after the Builtin() calls so that whatever they logged is already captured.
    EXPECT_FALSE(Logged("Tuning/")) << "a tuning file is missing or unreadable";

    const auto& items = ItemConfig::Instance()->dataArray;
    ASSERT_FALSE(items.empty());
    // Guards the two indexed reads below. The first number is a fraction, so 0.5 means half of the
    // maximum health, while 50 would be refused.
    ASSERT_GE(items[0].floatDatas.size(), 2u);
    EXPECT_GT(items[0].floatDatas[0], 0);
    EXPECT_LE(items[0].floatDatas[0], 1); // a share of the maximum health
    EXPECT_GT(items[0].floatDatas[1], 0);
}

TEST_F(ContentTest, BattlePassQuestsAndPacksNameWhatExists) {
    // The complete set of keys that a quest row may use. A new key has to be added here, and if
    // its value has a second part, the quest loop below needs a check for that part as well.
    static const std::set<std::string> QuestKeys = {"KillNZombie",
                                                    "KillNZombieTypeY",
                                                    "KillNZombieByGunY",
                                                    "HeatShootNZombie",
                                                    "ReceiveGoldFromMission",
                                                    "UpgradeXGunToLevelY",
                                                    "UpgradeGunXTime",
                                                    "WatchAds",
                                                    "LoginGame",
                                                    "GoToDay",
                                                    "BattleStart"};
    // Collected first, because tiers and quests below are checked against the pass ids found here.
    // The weeks form a set, so a repeated week row does not help a season reach its two different
    // weeks.
    std::map<std::string, std::set<std::string>> weeks;
    for (const auto& week : BattlePassConfig::Instance()->dataArray) {
        weeks[week.BattlePassId].insert(week.WeekId);
    }
    for (const auto& [season, ids] : weeks) {
        EXPECT_TRUE(ids.contains("Week1")) << season;
        EXPECT_EQ(ids.size(), 2u) << season;
    }
    // A pass seen for the first time starts at 0, so its tiers must read 1, 2, 3 in table order.
    // Each pass has its own counter, so the rows of different passes may be mixed.
    std::map<std::string, int> lastTier;
    for (const auto& tier : BattlePassRewardConfig::Instance()->dataArray) {
        SCOPED_TRACE(tier.id);
        ASSERT_TRUE(weeks.contains(tier.BattlePassId));
        EXPECT_EQ(tier.Tier, ++lastTier[tier.BattlePassId]);
        EXPECT_TRUE(Number(tier.FreeRewardQuantily));
        // Two parallel lists: amount i belongs to type i, which is why their sizes must agree
        // before the loop. For the type "Gun" the amount is a gun id and not a quantity, so "5"
        // there means gun 5.
        auto types = ProjectUtils::SplitList(tier.PremiumRewardType),
             amounts = ProjectUtils::SplitList(tier.PremiumRewardQuantily);
        ASSERT_EQ(types.size(), amounts.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            ASSERT_TRUE(Number(amounts[i]));
            if (types[i] == "Gun") {
                EXPECT_TRUE(IsGun(*Number(amounts[i])));
            }
        }
        // Either a single number or a lower and an upper bound. With one entry, front() and back()
        // are the same element and the comparison holds by itself; of two, 3 and 5 pass while 5
        // and 3 fail.
        auto drop = ProjectUtils::SplitList(tier.TokenQuantity);
        ASSERT_TRUE(drop.size() == 1 || drop.size() == 2);
        EXPECT_TRUE(Number(drop.front()) && Number(drop.back()) &&
                    *Number(drop.front()) <= *Number(drop.back()));
    }
    // Kill quests refer to a zombie by its name and not by its id, so the names are gathered for
    // the lookup below.
    std::set<std::string> zombieNames;
    for (const auto& zombie : ZombieConfig::Instance()->dataArray) {
        zombieNames.insert(zombie.ZombieName);
    }
    for (const auto& quest : QuestConfig::Instance()->dataArray) {
        SCOPED_TRACE(quest.Id);
        ASSERT_TRUE(weeks.contains(quest.BattlePassId));
        EXPECT_TRUE(QuestKeys.contains(quest.QuestKey));
        // The first part is a number for every quest. The second part depends on the key: a zombie
        // name for KillNZombieTypeY, a gun id for the two keys that name a gun.
        auto value = ProjectUtils::SplitList(quest.QuestValue);
        ASSERT_TRUE(Number(value[0]));
        if (quest.QuestKey == "KillNZombieTypeY") {
            ASSERT_EQ(value.size(), 2u);
            EXPECT_TRUE(zombieNames.contains(value[1]));
        }
        if (quest.QuestKey == "KillNZombieByGunY" || quest.QuestKey == "UpgradeXGunToLevelY") {
            ASSERT_EQ(value.size(), 2u);
            ASSERT_TRUE(Number(value[1]) && IsGun(*Number(value[1])));
            if (quest.QuestKey == "UpgradeXGunToLevelY") {
                // Here the first number is the level to reach. A gun with 10 upgrade rows can be
                // asked for level 10 but not for 11, which no player could complete.
                EXPECT_LE(*Number(value[0]), static_cast<int>(Levels(*Number(value[1])).size()));
            }
        }
    }
    auto offers = ConfigOfferPack::Instance();
    for (const char* id : {"gh.shop.offerpack.op01", "gh.shop.offerpack.op02"}) {
        EXPECT_TRUE(offers->Index_ID.contains(id)) << id;
    }
    for (const auto& offer : offers->dataArray) {
        // An offer with GunID 0 passes without a lookup; any other value must be an existing gun.
        EXPECT_TRUE(offer.GunID == 0 || IsGun(offer.GunID)) << offer.ID;
    }
    EXPECT_FALSE(ConfigGoldPack::Instance()->dataArray.empty());
    EXPECT_FALSE(ConfigDiamondPack::Instance()->dataArray.empty());
    EXPECT_FALSE(ConfigHealKitPack::Instance()->dataArray.empty());
}

TEST_F(ContentTest, EveryTextHasEveryLoadableLanguage) {
    using L = Language::ELocalizationLanguage;
    // Kept by hand: a key that a screen starts to use is covered only once it is listed here. The
    // loop over the items checks the translations, and this list checks that the item is there at
    // all.
    static const char* ScreenKeys[] = {"common.day",
                                       "common.Wave",
                                       "main.lobby.payday",
                                       "main.lobby.boss",
                                       "main.hud.kill",
                                       "main.hud.kills",
                                       "common.headshot",
                                       "common.multikill",
                                       "common.killingspree",
                                       "common.unstoppable",
                                       "common.dominating",
                                       "common.godlike",
                                       "common.trynow",
                                       "common.tounlock",
                                       "common.buynow",
                                       "common.upgrade",
                                       "common.mostpopular",
                                       "common.bestvalue",
                                       "gunstore.watchadstounlock",
                                       "gunstore.comingsoon",
                                       "iapstore.soldout",
                                       "battlepass.tier",
                                       "battlepass.closed",
                                       "battlepass.weekEmpty",
                                       "battlepass.inweek",
                                       "battlepass.quest",
                                       "popup.rating.desc",
                                       "popup.rating.onestar",
                                       "popup.rating.twostar",
                                       "popup.rating.threestar",
                                       "popup.rating.fourstar",
                                       "popup.rating.fivestar"};
    auto texts = Ultility::Localization::LocalizationData::Load();
    ASSERT_TRUE(texts);
    std::set<std::string> keys;
    for (const auto& item : texts->ArrItems) {
        EXPECT_TRUE(keys.insert(item.key).second) << "duplicated " << item.key;
        // Walks the language enum by number, so a newly added member demands a text for every item
        // at once, unless it is skipped like vi.
        for (int language = 0; language < Language::MemberCount; ++language) {
            if (static_cast<L>(language) == L::vi) {
                continue; // not offered
            }
            EXPECT_FALSE(item.Text(static_cast<L>(language))->empty())
                << item.key << " in " << Language::NameOf(static_cast<L>(language));
        }
    }
    for (const char* key : ScreenKeys) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
}

TEST_F(ContentTest, TheRemoteDefaultsPassTheManagersRulesAndHoldTheShippedDays) {
    // Drops what Boot logged, so the next check sees only the messages from creating the manager.
    log.clear();
    auto& manager = engine::GameObject::Create("Remote").AddComponent<Tolvane::FirebaseRemoteConfigManager>();
    EXPECT_FALSE(Logged(Grimhollow::Config::RemoteDefaultsResource));
    EXPECT_TRUE(ConfigRules::WeaponStore(manager.StoreType()).empty());
    // The day rows are written twice, in the table and among the defaults: they must not drift apart.
    int errors = 0;
    // Failed parses are counted in errors instead of being thrown, so the count is checked on its
    // own before the rows are compared with the table.
    auto days = Grimhollow::Config::BattleWaveConfigSO::ParseRows(manager.BattleWaveConfig().dump(), errors);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(days == BattleWaveConfig::Instance()->dataArray);
    // Both sides are written by the same ToJSON, so a different key order or spacing in the
    // defaults' text does not count as a difference.
    EXPECT_EQ(Grimhollow::Config::GameDataConfig::FromJSON(manager.GameDataConfig().dump())->ToJSON(),
              Grimhollow::Config::GameDataConfigSO::Builtin()->data->ToJSON());
}
