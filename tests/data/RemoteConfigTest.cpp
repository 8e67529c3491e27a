/*
 * Checks how remote configuration text becomes live game data, and that a refused value leaves the
 * data as it was. Most tests call the RemoteConfigApply functions directly with valid or
 * deliberately damaged text. The last one goes through a remote document, the services and the
 * managers, stepping frames until the fetch is done. Damaged inputs are mostly made by editing one
 * field of valid built-in text, so a refusal points to that field. The day table is shared with
 * the rest of the program, so accepted rows are visible through BattleWaveConfig as well.
 */
#include "DataFixture.h"
#include "data/remote/AdsBattlePassConfigSO.h"
#include "data/remote/AdsGunConfig.h"
#include "data/remote/BattleWaveConfigSO.h"
#include "data/remote/GameDataConfigSO.h"
#include "data/remote/RemoteConfigApply.h"
#include "data/remote/WeaponStoreConfigSO.h"

#include "data/economy/PlayerResourceManager.h"
#include "engine/scene/GameObject.h"
#include "sdk/SdkEnvironment.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace Grimhollow::Config;

class RemoteConfigTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Boot();
    }
    // Parses valid text, lets the caller change the tree and writes it out again, so the result is
    // always well-formed JSON and only its content can be wrong.
    static std::string Edited(const std::string& text, const std::function<void(nlohmann::json&)>& edit) {
        auto json = nlohmann::json::parse(text);
        edit(json);
        return json.dump();
    }
};

TEST_F(RemoteConfigTest, GameDataConfigSurvivesItsTextForm) {
    const GameDataConfig& builtin = *GameDataConfigSO::Builtin()->data;
    auto again = GameDataConfig::FromJSON(builtin.ToJSON());
    // Comparing the full text covers the members that are not checked one by one below.
    EXPECT_EQ(again->ToJSON(), builtin.ToJSON());
    EXPECT_EQ(again->interstitialConfig.interstitialList.size(),
              builtin.interstitialConfig.interstitialList.size());
    EXPECT_EQ(again->luckyWheelConfig.LuckyWheel[2].Multiply,
              builtin.luckyWheelConfig.LuckyWheel[2].Multiply);
    // Built without any text, so these are the values the types themselves start with.
    EnergyConfigData energy;
    InterstitialAdsData interstitial;
    EXPECT_EQ((std::array{energy.MaxEnergy, energy.ChargeTime, energy.CostPerGame}), (std::array{40, 10, 1}));
    EXPECT_EQ((std::array{interstitial.maxRewardedSkip, interstitial.maxInterstitialPerDay,
                          interstitial.waitTime, interstitial.session}),
              (std::array{5, 5, 20, 2}));
}

TEST_F(RemoteConfigTest, ABadGameDataConfigIsLoggedAndRefused) {
    std::string good = GameDataConfigSO::Builtin()->data->ToJSON();
    // The unedited text must pass first; otherwise the refusals below could have a cause other
    // than the edit.
    ASSERT_TRUE(RemoteConfigApply::GameData(good));
    // Covers text that cannot be parsed, a missing record, a wrong type, and values that parse
    // well but break a rule, such as a ChargeTime of 0.
    std::pair<const char*, std::string> bad[] = {
        {"empty", ""},
        {"not JSON", "{energy"},
        {"a nested record missing", Edited(good, [](auto& j) { j.erase("energyConfig"); })},
        {"ChargeTime 0", Edited(good, [](auto& j) { j["energyConfig"]["ChargeTime"] = 0; })},
        {"a short multiplier row",
         Edited(good, [](auto& j) { j["luckyWheelConfig"]["LuckyWheel"][1]["Multiply"] = {2}; })},
        {"one tipping point", Edited(good, [](auto& j) { j["luckyWheelConfig"]["TippingPoints"] = {-2}; })},
        {"a string for a number", Edited(good, [](auto& j) { j["reviveLimitPerDay"] = "three"; })},
    };
    for (const auto& [what, text] : bad) {
        // Cleared for each case, so an earlier refusal cannot satisfy the log check.
        log.clear();
        EXPECT_FALSE(RemoteConfigApply::GameData(text)) << what;
        EXPECT_TRUE(Logged("Remote value GameDataConfig refused")) << what;
    }
}

TEST_F(RemoteConfigTest, AssetsAreOverwrittenInPlaceOnlyByValuesThatPassTheirRules) {
    // A copy, so the built-in asset keeps its own values and can serve for comparison.
    AdsBattlePassConfigSO pass = *AdsBattlePassConfigSO::Builtin();
    EXPECT_TRUE(RemoteConfigApply::AdsBattlePass(R"({"TimeAdQuest":120})", pass));
    EXPECT_EQ(pass.TimeAdQuest, 120);
    // The text named only TimeAdQuest, so the other member keeps the value it had.
    EXPECT_EQ(pass.BPFreeAdQuestCount, AdsBattlePassConfigSO::Builtin()->BPFreeAdQuestCount);
    EXPECT_FALSE(RemoteConfigApply::AdsBattlePass(R"({"TimeAdQuest":-5})", pass));
    EXPECT_FALSE(RemoteConfigApply::AdsBattlePass("", pass));
    // Still 120: neither the negative number nor the empty text changed the asset.
    EXPECT_EQ(pass.TimeAdQuest, 120);

    AdsGunConfig guns;
    EXPECT_TRUE(RemoteConfigApply::AdsGun(
        R"({"data":{"listAdsGuns":[{"id":9,"isAdsGun":true,"adsRequired":2},{"id":9,"isAdsGun":true,"adsRequired":7}]}})",
        guns));
    // Id 9 is listed twice, with 2 and 7, and the first entry wins.
    EXPECT_EQ(guns.data.AdsRequired(9), std::optional<int>(2));
    // A gun that is not listed gives an empty optional, which differs from needing 0 ads.
    EXPECT_FALSE(guns.data.AdsRequired(4));
    EXPECT_FALSE(guns.IsAdsGun(4));
    EXPECT_FALSE(RemoteConfigApply::AdsGun(
        R"({"data":{"listAdsGuns":[{"id":99,"isAdsGun":true,"adsRequired":2}]}})", guns));
    // Both entries for gun 9 are still there, so duplicates are kept and the refused list with id
    // 99 replaced nothing.
    EXPECT_EQ(guns.data.listAdsGuns.size(), 2u);

    WeaponStoreConfigSO store;
    EXPECT_TRUE(RemoteConfigApply::WeaponStore(1, store));
    EXPECT_EQ(store.weaponStoreType, WeaponStoreType::AdsStore);
    // 7 is not a store type, so the earlier AdsStore stays.
    EXPECT_FALSE(RemoteConfigApply::WeaponStore(7, store));
    EXPECT_EQ(store.weaponStoreType, WeaponStoreType::AdsStore);
    // No value at all is accepted and selects GoldDiamondStore, unlike an invalid number, which
    // keeps the current type.
    EXPECT_TRUE(RemoteConfigApply::WeaponStore(std::nullopt, store));
    EXPECT_EQ(store.weaponStoreType, WeaponStoreType::GoldDiamondStore);
}

TEST_F(RemoteConfigTest, DayRowsAreReplacedOnlyByACompleteValidTable) {
    auto& asset = BattleWaveConfigSO::Builtin();
    // The asset and the global table must be the same object, or the checks through Instance at
    // the end would prove nothing.
    ASSERT_EQ(asset.data, Tolvane::BattleWaveConfig::Instance());
    std::string shipped = asset.ToJSON();
    std::size_t days = asset.data->dataArray.size();
    // None of these may replace the table. The shorter one is well-formed and lacks only its last
    // day, so it is the row count that gets it refused.
    std::pair<const char*, std::string> bad[] = {
        {"empty", ""},
        {"no days", "[]"},
        {"shorter", Edited(shipped, [](auto& j) { j.erase(j.size() - 1); })},
        {"a day without zombies", Edited(shipped,
                                         [](auto& j) {
                                             // Clears all nine zombie counts of the fourth day, as
                                             // one count left above zero would still make it a
                                             // valid day.
                                             for (int type = 1; type <= 9; ++type) {
                                                 j[3]["Type" + std::to_string(type) + "Count"] = 0;
                                             }
                                         })},
        {"a mistyped field", Edited(shipped, [](auto& j) { j[0]["Region"] = "north"; })},
        {"an object", R"({"WaveID":1})"},
    };
    for (const auto& [what, text] : bad) {
        EXPECT_FALSE(RemoteConfigApply::BattleWave(text, asset)) << what;
        EXPECT_EQ(asset.data->dataArray.size(), days) << what;
    }
    // Equal text shows that no refused table was written even partly, which the row count alone
    // would miss.
    EXPECT_EQ(asset.ToJSON(), shipped);
    EXPECT_TRUE(
        RemoteConfigApply::BattleWave(Edited(shipped, [](auto& j) { j[0]["RewardGold"] = 777; }), asset));
    EXPECT_EQ(Tolvane::BattleWaveConfig::Instance()->dataArray[0].RewardGold, 777);
    // The lookup by WaveID must lead to the new row too, not to the one that was replaced.
    EXPECT_EQ(Tolvane::BattleWaveConfig::Instance()->Index_WaveID.at(1)->RewardGold, 777);
}

// The whole road: the remote document, the manager's checks, and the day table the screens read.
TEST_F(RemoteConfigTest, FetchedDayRowsReachTheDayTableAndAShortTableDoesNot) {
    std::string shipped = BattleWaveConfigSO::Builtin().ToJSON();
    // Plays one full run of the game's remote fetch with the given day table. It returns nothing
    // because the ASSERT inside needs a void function.
    auto run = [&](const std::string& days) {
        // The process id keeps test programs running at the same time out of each other's folder.
        auto folder = std::filesystem::temp_directory_path() / ("remote-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before anything reads it. The day table goes in as a string that holds JSON, not as a
        // nested array.
        std::ofstream(folder / "remote.json")
            << nlohmann::json{{"AllowRemoteConfig", "true"}, {"BattleWaveConfig", days}}.dump();
        // The folder and the source are set before the services are set up.
        sdk::SdkEnvironment::SetDataFolder(folder.string());
        sdk::SdkEnvironment::SetRemoteConfigSource((folder / "remote.json").string());
        Tolvane::FirebaseSystem services;
        Tolvane::FirebaseRemoteConfigSystem remote;
        services.Setup();
        remote.Setup();
        auto& object = engine::GameObject::Create("Managers");
        object.AddComponent<Tolvane::FirebaseRemoteConfigManager>();
        object.AddComponent<Grimhollow::PlayerResourceManager>();
        // Stops after 60 frames, so a fetch that never finishes fails the test instead of hanging
        // it.
        for (int frame = 0; frame < 60 && !remote.remoteConfigFetched; ++frame) {
            Step();
        }
        ASSERT_TRUE(remote.remoteConfigFetched);
        // Gives the managers two more frames to act on the fetched values.
        Step(2);
        // The managers are destroyed and given a frame while the local services still exist; those
        // go when the lambda returns.
        engine::GameObject::Destroy(object);
        Step();
        std::filesystem::remove_all(folder);
    };
    // The short table runs first, because the second run changes the shared table and it would no
    // longer equal the shipped text.
    run(Edited(shipped, [](auto& j) { j.erase(j.size() - 1); }));
    EXPECT_EQ(BattleWaveConfigSO::Builtin().ToJSON(), shipped);
    EXPECT_TRUE(Logged("Remote value BattleWaveConfig refused"));
    run(Edited(shipped, [](auto& j) { j[0]["RewardGold"] = 4321; }));
    EXPECT_EQ(Tolvane::BattleWaveConfig::Instance()->dataArray[0].RewardGold, 4321);
}
