/*
 * Feeds remote configuration documents through the start-up and checks which values end up in
 * force. RemoteWorld writes the built-in defaults and the remote document into a temporary folder,
 * points the engine and the SDK at them, and only then sets up the services and the manager. Start
 * runs frames until the fetch is over, and InForce gathers the manager's values for comparison.
 * Values are judged one by one: one that breaks the rules leaves its built-in counterpart
 * standing.
 */
#include "data/remote/GameDataConfig.h"
#include "data/remote/RemoteConfigApply.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/appservices/AppServicesStandIn.h"
#include "sdk/appservices/IAppServicesSdk.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"
#include "support/ServiceWorld.h"

#include <gtest/gtest.h>

using namespace Tolvane;

namespace {

// A complete document that passes the rules, from which hostile cases are made by spoiling one
// place. Tests rely on its numbers too: reviveLimitPerDay is 3 here so that a remote 7 can be told
// apart.
const char* const GameData = R"({"boltTheDualAdsRequired": 5, "recommendPackDay": 3, "reviveLimitPerDay": 3,
 "storeConfig": {"DiamondFreePack": {"LimitPerDay": 3, "ChargeTime": 30, "Value": 5},
                 "GoldFreePack": {"LimitPerDay": 5, "ChargeTime": 15, "Value": 200}},
 "energyConfig": {"MaxEnergy": 40, "ChargeTime": 10, "CostPerGame": 1, "PurchasedPack": {"Price": 20, "Value": 20},
                  "FreePack": {"NumGetFree": 3, "Value": 10}},
 "luckyWheelConfig": {"LuckyWheel": [{"Multiply": [2, 3, 4]}, {"Multiply": [3, 4, 5]}, {"Multiply": [4, 5, 6]}],
                      "TippingPoints": [-2, -4], "WavesBeforeEnable": 2, "TimeUntilSkipButton": 2.5},
 "interstitialConfig": {"interstitialList": [{"menuName": "BATTLE_START", "isOpen": true}],
                        "maxRewardedSkip": 3, "maxInterstitialPerDay": 6, "waitTime": 90, "session": 2}})";

const char* const Day = R"({"WaveID": 1, "WaveName": "Day 1", "Region": 1, "Weather": 0, "RandomSeed": 17,
 "BarrelSeed": 3, "TotalBarel": 2, "TotalZombieHp": 480, "TotalBossHp": 0, "RewardGold": 100, "SpawnTime": 1.2,
 "SpawnType": 0, "MaxZombieAppear": 4, "Type1Count": 8, "Type2Count": 0, "Type3Count": 0, "Type4Count": 0,
 "Type5Count": 0, "Type6Count": 0, "Type7Count": 0, "Type8Count": 0, "Type9Count": 0, "PlayerHpPercent": 100,
 "GoldBagBase": 500})";

// The keys are the names a remote document uses, but the values are plain JSON here, while Allowed
// sends them as text. The gun list sits under "data"; a remote document may also have listAdsGuns
// at its top.
nlohmann::json BuiltIn() {
    auto gameData = nlohmann::json::parse(GameData);
    return {{"GameDataConfig", gameData},
            {"AdsBattlePassConfig",
             {{"BPFreeAdQuestCount", 2}, {"BPPremiumAdQuestCount", 1}, {"TimeAdQuest", 3600}}},
            {"AdsResurrectConfig", {{"reviveDelayTime", 5}}},
            {"AdsBannerConfig", {{"PlaceOnTop", false}}},
            {"AdsGunConfig",
             {{"data", {{"listAdsGuns", {{{"id", 17}, {"isAdsGun", true}, {"adsRequired", 5}}}}}}}},
            {"WeaponStoreConfig", 0},
            {"BattleWaveConfig", nlohmann::json::array({nlohmann::json::parse(Day)})}};
}

/// The game's built-in tuning, app services that start, and a remote document of `remote`'s text.
struct RemoteWorld {
    // Declared first and so destroyed last: the folder object outlives the services that were
    // pointed at its files.
    TempFolder folder;
    FirebaseSystem services;
    FirebaseRemoteConfigSystem remote;
    // Owned by its game object, not by this struct.
    FirebaseRemoteConfigManager* manager = nullptr;

    explicit RemoteWorld(const std::string& document) {
        folder.Write("assets/Tuning/RemoteConfigDefaults.json", BuiltIn().dump());
        folder.Write("remote.json", document);
        // Search path, data folder and remote source are set before the Setup calls, so the
        // services can rely on them from the start.
        engine::Resources::SetSearchPath({folder.path / "assets"});
        sdk::SdkEnvironment::SetDataFolder((folder.path / "data").string());
        sdk::SdkEnvironment::SetRemoteConfigSource((folder.path / "remote.json").string());
        services.Setup();
        remote.Setup();
        manager = &engine::GameObject::Create("Remote").AddComponent<FirebaseRemoteConfigManager>();
    }
    /// Runs the frames of the start-up until the remote values were applied.
    void Start() {
        // Gives up after 50 frames, so a start-up that never fetches fails the assertion instead
        // of hanging.
        for (int i = 0; i < 50 && !remote.remoteConfigFetched; ++i) {
            StepFrames(1);
        }
        ASSERT_TRUE(remote.remoteConfigFetched);
        ASSERT_TRUE(manager->HasConfig());
    }
    // Can be called before Start() too: the manager then answers with the built-in values, against
    // which the hostile cases are compared.
    nlohmann::json InForce() const {
        return {{"GameDataConfig", manager->GameDataConfig()},
                {"AdsBattlePassConfig", manager->AdsBattlePassConfigSO()},
                {"AdsResurrectConfig", manager->AdsResurrectConfig()},
                {"AdsBannerConfig", manager->AdsBannerConfig()},
                {"AdsGunConfig", manager->AdsGunConfig()},
                {"WeaponStoreConfig", manager->StoreType()},
                {"BattleWaveConfig", manager->BattleWaveConfig()}};
    }
};

// Permission is granted here, so that a refusal is due to the value itself. Text goes in as it
// stands, which lets a case send broken JSON; other values are dumped to text first, so an empty
// array becomes "[]".
std::string Allowed(const std::string& key, const nlohmann::json& value) {
    nlohmann::json document = {{"AllowRemoteConfig", "true"}};
    document[key] = value.is_string() ? value : nlohmann::json(value.dump());
    return document.dump();
}

// Changes one member of a fresh copy: "/energyConfig/ChargeTime" with 0 leaves all the rest as it
// was.
nlohmann::json GameDataWith(const nlohmann::json::json_pointer& at, const nlohmann::json& value) {
    auto gameData = nlohmann::json::parse(GameData);
    gameData[at] = value;
    return gameData;
}

} // namespace

TEST(RemoteValues, HostileDocumentsLeaveTheGameOnItsBuiltInValues) {
    using Ptr = nlohmann::json::json_pointer;
    auto withoutEnergy = nlohmann::json::parse(GameData);
    withoutEnergy.erase("energyConfig");
    // The cases cover an empty document, JSON cut off in the document or inside a value's text, a
    // missing section, numbers out of range, wrong types and wrong shapes. In the last one the
    // size is the point: 3 << 20 characters make 3 MiB of padding, with no configuration value
    // beside it.
    const std::string cases[] = {
        "",
        R"({"AllowRemoteConfig": "true", "GameDataConfig": "{\"energyConfig\": {\"MaxEnergy\":)",
        Allowed("GameDataConfig", std::string(R"({"energyConfig": {"MaxEnergy": 40)")),
        Allowed("GameDataConfig", std::string("5")),
        Allowed("GameDataConfig", std::string("")),
        Allowed("GameDataConfig", withoutEnergy),
        Allowed("GameDataConfig", GameDataWith(Ptr("/energyConfig/ChargeTime"), 0)),
        Allowed("GameDataConfig", GameDataWith(Ptr("/energyConfig/MaxEnergy"), -40)),
        Allowed("GameDataConfig", GameDataWith(Ptr("/reviveLimitPerDay"), -1)),
        Allowed("GameDataConfig", GameDataWith(Ptr("/luckyWheelConfig/LuckyWheel/1/Multiply"), {2})),
        Allowed("GameDataConfig", GameDataWith(Ptr("/luckyWheelConfig/LuckyWheel"), nlohmann::json::array())),
        Allowed("GameDataConfig", GameDataWith(Ptr("/energyConfig/ChargeTime"), "ten")),
        Allowed("GameDataConfig", GameDataWith(Ptr("/energyConfig/MaxEnergy"), 1e300)),
        Allowed("BattleWaveConfig", nlohmann::json::array()),
        Allowed("BattleWaveConfig", std::string("{}")),
        Allowed("AdsResurrectConfig", nlohmann::json{{"reviveDelayTime", "soon"}}),
        Allowed("AdsBattlePassConfig", nlohmann::json{{"BPFreeAdQuestCount", -3}}),
        Allowed("AdsGunConfig", nlohmann::json{{"data", 7}}),
        R"({"AllowRemoteConfig": "true", "WeaponStoreConfig": "7"})",
        R"({"AllowRemoteConfig": "true", "WeaponStoreConfig": "1.5"})",
        R"({"AllowRemoteConfig": "true", "padding": ")" + std::string(3 << 20, 'x') + R"("})",
    };
    int index = 0;
    for (const std::string& document : cases) {
        SCOPED_TRACE("document " + std::to_string(index++));
        RemoteWorld world(document);
        // Taken before a frame has run, so this is the built-in state.
        nlohmann::json before = world.InForce();
        world.Start();
        EXPECT_EQ(world.InForce(), before);
        // Equality would also hold for defaults that break the rules themselves, so the result
        // goes through the check once more; null means refused.
        EXPECT_NE(Grimhollow::Config::RemoteConfigApply::GameData(world.manager->GameDataConfig().dump()),
                  nullptr)
            << "the configuration in force no longer passes the rules";
        engine::World::Reset();
    }
}

// One document mixes good and bad values. A reviveDelayTime of 0 is refused and stays 5, while its
// neighbours take effect: the limit of 7, the banner on top, store type 1. The permission counts
// as given with "yes" as well as with "true".
TEST(RemoteValues, ASoundValueIsAppliedAndABadOneBesideItIsRefusedAlone) {
    nlohmann::json document = {
        {"AllowRemoteConfig", "yes"},
        {"GameDataConfig", GameDataWith(nlohmann::json::json_pointer("/reviveLimitPerDay"), 7).dump()},
        {"AdsResurrectConfig", R"({"reviveDelayTime": 0})"},
        {"AdsBannerConfig", R"({"PlaceOnTop": true})"},
        {"AdsGunConfig", R"({"listAdsGuns": [{"id": 3, "isAdsGun": true, "adsRequired": 2}]})"},
        {"WeaponStoreConfig", "1"}};
    RemoteWorld world(document.dump());
    world.Start();
    EXPECT_EQ(world.manager->GameDataConfig()["reviveLimitPerDay"], 7);
    EXPECT_EQ(world.manager->AdsResurrectConfig()["reviveDelayTime"], 5);
    EXPECT_TRUE(world.manager->PlaceOnTop());
    EXPECT_EQ(world.manager->StoreType(), 1);
    EXPECT_EQ(world.manager->AdsRequiredToUnlock(3), 2) << "the remote list replaces the built-in one";
    // Gun 17 stands only in the built-in list; finding no entry for it shows that the two lists
    // are not merged.
    EXPECT_EQ(world.manager->AdsRequiredToUnlock(17), std::nullopt);
}

// The document would raise the limit from 3 to 7 but carries no AllowRemoteConfig. Start() must
// succeed all the same, so remoteConfigFetched does not mean that remote values were taken over.
TEST(RemoteValues, WithoutPermissionNothingButTheUpdateCheckIsRead) {
    nlohmann::json document = {
        {"GameDataConfig", GameDataWith(nlohmann::json::json_pointer("/reviveLimitPerDay"), 7).dump()}};
    RemoteWorld world(document.dump());
    world.Start();
    EXPECT_EQ(world.manager->GameDataConfig()["reviveLimitPerDay"], 3);
}

TEST(RemoteValues, ActivatedValuesSurviveARestartAndAFailedStartUpKeepsTheBuiltInOnes) {
    TempFolder folder;
    sdk::SdkEnvironment::SetDataFolder(folder.path.string());
    folder.Write("remote.json", R"({"AllowRemoteConfig": "true", "Greeting": {"text": "hi"}})");
    sdk::SdkEnvironment::SetRemoteConfigSource((folder.path / "remote.json").string());
    {
        sdk::AppServicesStandIn first;
        bool activated = false;
        // Activate is called from the completion of Fetch, since the fetched values are what it
        // puts in force. The frames below give both time to answer.
        first.Fetch(0, [&](bool) { first.Activate([&](bool) { activated = true; }); });
        StepFrames(3);
        ASSERT_TRUE(activated);
    }
    sdk::SdkEnvironment::SetRemoteConfigSource("");
    sdk::AppServicesStandIn second;
    EXPECT_EQ(second.GetValue("Greeting"), R"({"text":"hi"})");

    static_cast<sdk::AppServicesStandIn&>(sdk::IAppServicesSdk::Current()).dependencyStatus =
        sdk::DependencyStatus::UnavailableMissing;
    RemoteWorld failing("{}");
    // Frames are stepped by hand, because Start() insists on a completed fetch.
    StepFrames(5);
    EXPECT_FALSE(failing.services.IsReady());
    EXPECT_TRUE(failing.manager->HasConfig()) << "the economy would wait for ever";
    EXPECT_EQ(failing.manager->GameDataConfig(), nlohmann::json::parse(GameData));
}
