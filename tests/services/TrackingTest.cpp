/*
 * Follows game events from templates and table rows through the distributer to the services, and
 * checks the JSON lines the adapters write or the batches a Recorder receives. A service that is
 * not ready leaves its events waiting, so several tests raise events first, set up the app
 * services later and step frames to let the queue drain. Values are pushed or supplied by
 * providers under a name, and are looked up when an event is raised. TempFolder gives the file
 * tests a data folder of their own, which has to be set before the adapters are built.
 */
#include "battlepass/BattlePassManager.h"
#include "data/weapons/GunSpec.h"
#include "engine/scene/GameObject.h"
#include "framework/context/ContextProperty.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/analytics/EventFile.h"
#include "services/analytics/AppsflyerTrackingService.h"
#include "services/analytics/FirebaseTrackingService.h"
#include "services/remote/FirebaseSystem.h"
#include "services/tracking/DataUtil.h"
#include "services/tracking/ITrackingServiceProvider.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "services/tracking/TrackingDataCollector.h"
#include "services/tracking/TrackingDistributer.h"
#include "services/tracking/TrackingLogs.h"
#include "services/tracking/TrackingServiceName.h"
#include "services/tracking/TrackingSystem.h"
#include "support/ServiceWorld.h"
#include "ui/BattleUiManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tolvane;
using namespace Tolvane::Tracking;

namespace {

// The switches are published before the services exist, so the services can find them when they
// start. The object names matter too, since a test looks up the AppsFlyer object by name.
void BuildAdapters(const std::string& useFirebase = "True", const std::string& useAppsFlyer = "True") {
    PublishTable<TrackingConfig>(
        {{"UseFirebaseTracking", useFirebase}, {"UseAppsFlyerTracking", useAppsFlyer}});
    engine::GameObject::Create("Firebase").AddComponent<FirebaseTrackingService>();
    engine::GameObject::Create("AppsFlyer").AddComponent<AppsflyerTrackingService>();
}

/// A service that notes what reaches it.
struct Recorder : ITrackingServiceProvider {
    // Each batch is copied, so a test can examine it after the sender has gone on to other events.
    std::vector<std::pair<std::string, TrackingBatch>> received;
    // Ready from the start, so events arrive within the call that raises them and the tests using
    // it need no frames.
    bool IsReady() const override { return true; }
    void Track(const std::string& name, const TrackingBatch& batch, const std::string&) override {
        received.emplace_back(name, batch);
    }
};

} // namespace

TEST(TrackingAdapters, AnEventReachesBothFilesAttributionFirstAndAWaitingOneKeepsItsValues) {
    TempFolder folder;
    sdk::SdkEnvironment::SetDataFolder(folder.path.string());
    FirebaseSystem appServices;
    BuildAdapters();
    StepFrames(1);

    TrackingDataCollector::SetTrackingData("WaveId", 3);
    TolProjectTrackingTemplates::TrackRatingFeedback(4, "fine");
    // Changed after the event was raised but before the mobile file is written. Both files must
    // still say 3, which fails if a waiting event looks its values up only when it is sent.
    TrackingDataCollector::SetTrackingData("WaveId", 9);
    auto attribution = folder.JsonLines("analytics/attribution.jsonl");
    ASSERT_EQ(attribution.size(), 1u) << "the attribution service is ready at once";
    EXPECT_EQ(attribution[0]["name"], "af_rating");
    // Comparing the dumped text fixes the member order and the quoting as well: this service gets
    // 4 and 3 as strings, the mobile one as numbers.
    EXPECT_EQ(attribution[0]["params"].dump(), R"({"af_stars":"4","af_feedback":"fine","af_wave_id":"3"})");
    // The app services are not set up yet, so frames alone must not release the waiting event.
    StepFrames(3);
    EXPECT_TRUE(folder.JsonLines("analytics/mobile.jsonl").empty()) << "sent before the app services started";

    appServices.Setup();
    StepFrames(3);
    auto mobile = folder.JsonLines("analytics/mobile.jsonl");
    ASSERT_EQ(mobile.size(), 1u);
    EXPECT_EQ(mobile[0]["name"], "fb_rating");
    EXPECT_EQ(mobile[0]["params"].dump(), R"({"fb_stars":4,"fb_feedback":"fine","fb_wave_id":3})")
        << "typed, and with the values of the moment it was raised";
}

TEST(TrackingAdapters, AServiceSwitchedOffLosesItsObjectAndItsHalfOfEachEvent) {
    TempFolder folder;
    sdk::SdkEnvironment::SetDataFolder(folder.path.string());
    FirebaseSystem appServices;
    appServices.Setup();
    // Lower-case "true" has to switch a service on just as the default "True" does.
    BuildAdapters("true", "False");
    StepFrames(3);
    EXPECT_EQ(engine::World::Get().FindObject("AppsFlyer"), nullptr);
    TolProjectTrackingTemplates::TrackUpgrade("GHCC00010000", 17, 2, 300);
    StepFrames(2);
    // The file must not even be created; an empty one would mean the service had opened it.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "analytics/attribution.jsonl"));
    auto mobile = folder.JsonLines("analytics/mobile.jsonl");
    ASSERT_EQ(mobile.size(), 1u);
    // The gun number is set between "GHWP000" and "0000" without padding to a fixed width: 17
    // gives GHWP000170000, while gun 1 gives GHWP00010000, one character shorter.
    EXPECT_EQ(mobile[0]["params"]["fb_item_after_id"], "item_id:GHWP000170000");
}

TEST(TrackingAdapters, WaitingEventsLeaveInTheOrderTheyWereRaised) {
    TempFolder folder;
    sdk::SdkEnvironment::SetDataFolder(folder.path.string());
    FirebaseSystem appServices;
    BuildAdapters();
    StepFrames(1);
    // The star count doubles as a sequence number: all three events wait for the app services, and
    // line i must then hold i + 1.
    for (int stars = 1; stars <= 3; ++stars) {
        TolProjectTrackingTemplates::TrackRatingFeedback(stars, "");
    }
    appServices.Setup();
    StepFrames(3);
    auto mobile = folder.JsonLines("analytics/mobile.jsonl");
    ASSERT_EQ(mobile.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mobile[i]["params"]["fb_stars"], i + 1);
    }
}

TEST(EventFile, AnyTextAndAnyNumberMakeAValidLineAndTheFileStaysBounded) {
    TempFolder folder;
    sdk::SdkEnvironment::SetDataFolder(folder.path.string());
    sdk::EventFile file("probe.jsonl");
    file.maxBytes = 2000;
    // JSON has no form for NaN or infinity, and the text holds bytes that are not UTF-8, a quote
    // and a line break. JsonLines parses line by line, so a quote or break left unescaped would
    // make the parse throw.
    nlohmann::ordered_json hostile = {{"nan", std::numeric_limits<double>::quiet_NaN()},
                                      {"inf", std::numeric_limits<double>::infinity()},
                                      {"broken", std::string("\xff\xfe quote\" newline\n nul", 20)},
                                      {"big", std::numeric_limits<std::uint64_t>::max()}};
    // The largest 64-bit number alone takes 20 digits, so 100 lines are sure to pass the limit of
    // 2000 bytes and force the file to be turned over.
    for (int i = 0; i < 100; ++i) {
        file.Append("e\"vent\n", hostile);
    }
    auto lines = folder.JsonLines("analytics/probe.jsonl");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back()["params"]["nan"].is_null());
    // The extra 200 bytes leave room for the file to pass its limit by a little, not to keep
    // growing.
    EXPECT_LE(std::filesystem::file_size(folder.path / "analytics/probe.jsonl"), 2000u + 200u);
    EXPECT_FALSE(folder.JsonLines("analytics/probe.jsonl.1").empty()) << "the older half is kept once";
}

TEST(DataUtil, ValuesTurnToTextWithAPointWhateverTheLocale) {
    struct Case {
        TrackingValue value;
        const char* text;
    };
    // The int8_t case guards against printing the character with code 5 instead of the digit. An
    // enum value shows its name rather than its number, and an empty value becomes "null".
    const Case cases[] = {{std::int32_t{5}, "5"},
                          {std::int64_t{5}, "5"},
                          {std::int8_t{5}, "5"},
                          {2.5f, "2.5"},
                          {0.1, "0.1"},
                          {true, "True"},
                          {std::string("MAIN"), "MAIN"},
                          {TrackingValue::Enum(2, "Medium"), "Medium"},
                          {TrackingValue(), "null"}};
    // German number formatting uses a decimal comma, so a conversion that follows the C locale
    // would give "2,5" for 2.5.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    TrackingBatch batch;
    for (const Case& c : cases) {
        // Without clearing, front() would keep returning the first case.
        batch.Clear();
        batch.Add("v", c.value);
        EXPECT_EQ(DataUtil::ConvertObjectToStringDictionary(batch).front().second, c.text);
    }
}

TEST(TrackingTriggers, RowsOfATriggerBecomeEventsRoutedByTheirProviderLists) {
    Recorder firebase;
    Recorder appsflyer;
    TrackingDistributer::AddServiceProviders("Firebase", firebase);
    TrackingDistributer::AddServiceProviders("AppsFlyer", appsflyer);
    TrackingSystem tracking;
    // Firebase is both named and covered by All in the first row, yet gets that event once; naming
    // it twice in the second row delivers twice. The third row names a provider nobody registered
    // and reaches no one. The fourth has the trigger "onx", which does not match "OnX" because
    // case counts.
    PublishTable<TrackingLogs>({
        {"both", "OnX", {"wave:WaveId"}, 0, {"Firebase", "All"}},
        {"twice", "OnX", {}, 5, {"Firebase", "Firebase"}},
        {"nobody", "OnX", {"a:b:c"}, 0, {"Nobody"}},
        {"other", "onx", {}, 0, {"All"}},
    });
    ASSERT_TRUE(tracking.IsReady());
    TrackingDataCollector::SetTrackingData("WaveId", 7);
    TrackingSystem::NotifyEvent("OnX");

    std::vector<std::string> toFirebase;
    for (auto& [name, batch] : firebase.received) {
        toFirebase.push_back(name);
    }
    EXPECT_EQ(toFirebase, (std::vector<std::string>{"both", "twice", "twice"}));
    ASSERT_EQ(appsflyer.received.size(), 1u);
    // In "wave:WaveId" the part before the colon names the parameter and the part after it names
    // the value to look up, so WaveId 7 arrives as wave.
    EXPECT_EQ(*appsflyer.received[0].second.Find("wave")->As<int>(), 7);
    EXPECT_EQ(TrackingDataCollector::GetSummableVariableName(0, {"wave:WaveId"}), "wave:WaveId");
    // An index past the end of the list gives "N/A" instead of failing.
    EXPECT_EQ(TrackingDataCollector::GetSummableVariableName(1, {"wave:WaveId"}), "N/A");
}

TEST(TrackingValues, AProvidersFunctionWinsOverAPushedValueAndNobodysNameIsNA) {
    struct Provider : ITrackingDataProvider {
        int calls = 0;
        std::map<std::string, ValueResolver> TrackValueResolvers() override {
            // The function captures this, so the provider has to outlive every lookup made through
            // it. Counting the calls shows that nothing is cached: the answers are 1 and then 2,
            // never the pushed 100.
            return {{"WaveId", [this] { return TrackingValue(++calls); }}};
        }
    } provider;
    TrackingDataCollector::SetTrackingData("WaveId", 100);
    TrackingDataCollector::AddDataSource(provider);
    EXPECT_EQ(*TrackingDataCollector::GetValue("WaveId").As<int>(), 1);
    EXPECT_EQ(*TrackingDataCollector::GetValue("WaveId").As<int>(), 2) << "computed when asked, each time";
    EXPECT_EQ(*TrackingDataCollector::GetValue("Nobody").As<std::string>(), "N/A");
}

// The game's events take the tier, the screen and the rack from their owners, not from named values.
TEST(GameTemplates, EventsCarryTheTierTheScreenAndOnlyTheUnlockedGunsOfTheRack) {
    Recorder mobile;
    TrackingDistributer::AddServiceProviders(TrackingServiceName::Firebase, mobile);
    Grimhollow::BattlePassManager::tier = 4;
    Grimhollow::BattleUiManager::CurrentScreen = "Battle";
    auto& rack = engine::GameObject::Create("Rack").AddComponent<Grimhollow::WeaponSelector>();
    engine::GameObject::Create("Player").AddComponent<Grimhollow::Player>().weaponSelector =
        engine::Ref<Grimhollow::WeaponSelector>(rack);
    // Each pair is a gun id and its level. Gun 2 has level 0 and so counts as locked.
    for (auto [id, level] : {std::pair{1, 2}, {2, 0}, {5, 1}}) {
        auto& object = engine::GameObject::Create("Gun");
        // The guns stay inactive, yet two of them are reported: the level decides, not whether the
        // object is active.
        object.SetActive(false);
        auto& spec = object.AddComponent<Grimhollow::GunSpec>();
        spec.gunId = id;
        spec.gunLevel = level;
        auto& gun = object.AddComponent<Grimhollow::Gun>();
        gun.spec = engine::Ref<Grimhollow::GunSpec>(spec);
        rack.guns.emplace_back(gun);
    }

    TolProjectTrackingTemplates::TrackBattlePassPurchase();
    TolProjectTrackingTemplates::TrackForceQuit();
    TolProjectTrackingTemplates::TrackBattleStart();
    ASSERT_EQ(mobile.received.size(), 3u);
    // Tells a parameter the event does not carry ("absent") from one whose value nobody supplied
    // ("N/A"). The event index follows the order of the three calls above.
    auto text = [&](int event, const char* name) {
        const TrackingValue* value = mobile.received[event].second.Find(name);
        return value != nullptr ? DataUtil::ObjectToLogString(*value) : std::string("absent");
    };
    EXPECT_EQ(text(0, "fb_bp_tier"), "4");
    EXPECT_EQ(text(1, "fb_screen_name"), "Battle");
    EXPECT_NE(text(1, "fb_second_in_game"), "N/A");
    EXPECT_EQ(text(2, "fb_weapon_1_id"), "GHWP00010000");
    EXPECT_EQ(text(2, "fb_weapon_1_level"), "2");
    EXPECT_EQ(text(2, "fb_weapon_2_id"), "GHWP00050000") << "a locked gun uses up no number";
    // With two unlocked guns the third slot is left out altogether, not filled with "N/A".
    EXPECT_EQ(text(2, "fb_weapon_3_id"), "absent");
}
