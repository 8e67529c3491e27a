/*
 * Checks how the service registry creates and sets up its services, then boots the whole framework
 * from a scene and looks at what was installed. Small probe services write their construction and
 * setup into a shared trace that reveals the order. The boot test prepares settings, saved values
 * and a scene first, because the services read them while the scene loads. It then loads the scene
 * again to see that nothing is installed twice.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/app/AppSettings.h"
#include "framework/bundles/BundleSystem.h"
#include "framework/context/SystemProperties.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/quality/QualityControlSystem.h"
#include "framework/quality/UniversalRpSystem.h"
#include "framework/resources/ResourceSystem.h"
#include "framework/save/ConfigProperty.h"
#include "framework/save/LocalSaveSystem.h"
#include "framework/systems/BuildInfo.h"
#include "framework/systems/SystemInstall.h"
#include "framework/systems/Systems.h"
#include "framework/systems/TemplateSystem.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/DebugLogSystem.h"
#include "services/notifications/LocalNotificationSystem.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"
#include "services/social/SocialSystem.h"
#include "services/tracking/TrackingSystem.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace Tolvane;

namespace {

// The list lives as long as the process and nothing clears it, so the exact comparisons below hold
// only if a test starts with an empty trace.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// N tells the probes apart in the trace. A failing probe records its setup before it throws, so
// the trace shows the attempt too.
template <int N, bool Fails = false>
class Probe : public ISystem {
public:
    Probe() { Trace().push_back("new " + std::to_string(N)); }
    void Setup() override {
        Trace().push_back("setup " + std::to_string(N));
        if (Fails) {
            throw std::runtime_error("no disk");
        }
    }
    bool IsReady() const override { return false; }
};

} // namespace

TEST(Systems, EveryServiceIsMadeBeforeTheFirstSetupAndSetUpInInstallOrder) {
    // The same type is installed twice on purpose: both copies are made and both are set up.
    Systems::Get().Install<Probe<1>>().Install<Probe<2>>().Install<Probe<1>>().Setup();
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"new 1", "new 2", "new 1", "setup 1", "setup 2", "setup 1"}));
    // The probes all answer false, so this readiness means that Setup() ran to its end, not that
    // the services are ready.
    EXPECT_TRUE(Systems::IsReady()) << "ready although no service says it is";
}

TEST(Systems, AFailingSetupStopsTheLaterOnesAndTheRegistryStaysNotReady) {
    Systems systems = Systems::Get();
    systems.Install<Probe<1>>().Install<Probe<2, true>>().Install<Probe<3>>();
    EXPECT_THROW(systems.Setup(), std::runtime_error);
    // Probe 3 was constructed by Install but never set up, because the exception from probe 2 left
    // the loop.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"new 1", "new 2", "new 3", "setup 1", "setup 2"}));
    EXPECT_FALSE(Systems::IsReady());
    TemplateSystem pattern;
    // Constructing the object is enough to make it the Instance(), without going through Install.
    EXPECT_EQ(TemplateSystem::Instance(), &pattern);
    EXPECT_TRUE(pattern.IsReady());
    EXPECT_THROW(pattern.Setup(), std::logic_error);
}

// Prepares a returning player's state and a scene that holds the installer twice, and collects log
// lines so the test can search them.
class BootTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        // The listener captures this fixture, so TearDown has to remove it before the log vector
        // is destroyed.
        listener = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        engine::Resources::SetSearchPath({std::filesystem::path(GRIM_SOURCE_DIR) / "assets"});
        // Set before any scene is loaded, since the bundle service logs an address built from it
        // during its setup. "cdn.example.test/" becomes "cdn.example.test/TOLVANE/dev/Android".
        AppSettings::contentServer = "cdn.example.test/";
        AppSettings::applicationSecret = "ABCD1234";
        // A returning player: the saved language is loaded over the default.
        engine::KeyValueStore::Shared().Set("Language", "fr");
        engine::World::Get().RegisterScene(0, "Boot", [] {
            engine::GameObject::Create("SystemInstall").AddComponent<SystemInstall>();
            // The second installer stands for a duplicate, and the test expects a single one to be
            // left after loading.
            engine::GameObject::Create("SystemInstall (copy)").AddComponent<SystemInstall>();
        });
    }
    void TearDown() override { engine::Log::RemoveListener(listener); }
    std::vector<std::string> log;
    int listener = 0;
};

TEST_F(BootTest, TheFirstSceneBootsTheFrameworkOnceAcrossReloads) {
    engine::World::Get().LoadScene(0, engine::LoadMode::Single);
    // The condition is never true, so only the limit of 2 ends the run.
    RunFramesUntil([] { return false; }, 2);

    EXPECT_TRUE(Systems::IsReady());
    const auto& installed = Systems::InstalledSystems();
    // The order is part of the check: entry i must be the very object that the service's
    // Instance() returns.
    const std::vector<const ISystem*> expected = {
        BundleSystem::Instance(),
        ResourceSystem::Instance(),
        LocalizationSystem::Instance(),
        LocalSaveSystem::Instance(),
        DebugLogSystem::Instance(),
        UniversalRpSystem::Instance(),
        Tracking::TrackingSystem::Instance(),
        Ads::AdsSystem::Instance(),
        QualityControlSystem::Instance(),
        Notification::LocalNotificationSystem::Instance(),
        Social::SocialSystem::Instance(),
        FirebaseSystem::Instance(),
        FirebaseRemoteConfigSystem::Instance(),
    };
    // Stops the test on a mismatch, so the loop can't index past the shorter list.
    ASSERT_EQ(installed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(installed[i].get(), expected[i]) << "service " << i;
    }
    EXPECT_FALSE(BundleSystem::Instance()->IsReady()) << "the bundle check waits for a first request";

    EXPECT_TRUE(ConfigProperty::Instance());
    // The texts set up before the save, and followed the language it loaded.
    EXPECT_EQ(LocalizationSystem::Instance()->CurLang(), "fr");
    // The French text shows that the saved language reached the lookup, not only CurLang().
    EXPECT_EQ(LOC::GetText("Play"), "Jouer");
    EXPECT_EQ(BuildInfo::CdnServer(), "cdn.example.test/TOLVANE/dev/Android");
    EXPECT_EQ(BuildInfo::SecretAndroid(), "ABCD1234");
    EXPECT_TRUE(std::find(log.begin(), log.end(),
                          "Bundle System Setup, ServerUrl = cdn.example.test/TOLVANE/dev/Android") !=
                log.end());

    auto starters = engine::World::Get().FindObjectsOfType<SystemInstall>(true);
    ASSERT_EQ(starters.size(), 1u);
    EXPECT_EQ(starters[0].Get(), SystemInstall::instance().Get());

    // Loading again creates two more installers. Install accepts repeated types, as the probes
    // show, so a second boot would push the count above 13.
    engine::World::Get().LoadScene(0, engine::LoadMode::Single);
    RunFramesUntil([] { return false; }, 2);
    EXPECT_EQ(engine::World::Get().FindObjectsOfType<SystemInstall>(true).size(), 1u);
    EXPECT_EQ(Systems::InstalledSystems().size(), 13u);
    // Changes keep being written through.
    SystemProperties::PayTimes().SetValue(4);
    // The store holds text, so the number 4 comes back as "4".
    EXPECT_EQ(engine::KeyValueStore::Shared().Get("PayTimes"), "4");
}
