#include "framework/bundles/BundleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/app/AppSettings.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/BundleRequest.h"
#include "framework/bundles/ConfigGame.h"
#include "framework/systems/BuildInfo.h"
#include "support/Frames.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;
using namespace Tolvane;

namespace {

std::string Pack(std::string asset, std::string bytes) {
    return AssetBundle::Pack({{std::move(asset), std::move(bytes)}});
}

/// A manifest bundle listing each bundle's file with the hash of its bytes.
std::string Manifest(const std::vector<std::pair<std::string, std::string>>& bundles) {
    nlohmann::json entries = nlohmann::json::array();
    for (auto& [name, bytes] : bundles) {
        entries.push_back({{"name", name + ".kvb"}, {"hash", Hash128::Of(bytes).ToString()}});
    }
    return Pack("AssetBundleManifest", entries.dump());
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

class BundleSystemTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        listener = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        std::string pattern = (fs::temp_directory_path() / "grim-bundles-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        server = std::make_unique<LoopbackServer>(dir);
        AppSettings::contentServer = server->Host();
        AppSettings::dataFolder = dir.string();
        engine::Resources::SetSearchPath({dir / "res"});
        Write(dir / "res/DataVersions.json", R"({"dataVersion": "1.0"})");
        Write(dir / "res/BundlesConfig.json", R"({"weapons": {"Size": 100, "Mode": 0},
            "cdnOnly": {"Size": 1, "Mode": 0}, "packagedLocal": {"Size": 1, "Mode": 1},
            "missingLocal": {"Size": 1, "Mode": 1}, "packagedAll": {"Size": 1, "Mode": 2},
            "maps": {"Size": 1, "Mode": 2}, "skins": {"Size": 1, "Mode": 2}})");
        Start();
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        engine::Routines::Clear();
        system.reset();
        server.reset();
        fs::remove_all(dir);
    }
    void Start() {
        engine::Routines::Clear();
        system.reset();
        ConfigGame::Reset();
        system = std::make_unique<BundleSystem>();
        system->requestOptions.caFile = server->cert;
        system->requestOptions.timeoutSeconds = 5;
        system->Setup();
    }
    std::string Root(const std::string& version) const { return "/TOLVANE/dev/Android/" + version + "/"; }
    void Serve(const std::string& version, const std::string& name, std::string bytes) {
        server->Put(Root(version) + name + ".kvb", std::move(bytes));
    }
    void Package(const std::string& name, const std::string& bytes) {
        Write(dir / "res/StreamingAssets" / (name + ".kvb"), bytes);
    }
    void ServeVersion(const std::string& version) {
        Serve("1.0", "bundle_server_version",
              Pack("bundle_server_version.json", R"({"version": ")" + version + "\"}"));
    }
    /// Downloads the names and steps until every one has settled and no check runs.
    std::vector<std::shared_ptr<DownloadBundle>> DownloadAll(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<DownloadBundle>> records;
        for (auto& name : names) {
            records.push_back(system->Download(name));
        }
        bool settled = RunFramesUntil([&] {
            return !system->IsCheckingSystem() && std::all_of(records.begin(), records.end(), [](auto& r) {
                return r->Phase == DownloadPhase::None || r->Phase == DownloadPhase::Fail;
            });
        });
        EXPECT_TRUE(settled);
        return records;
    }
    bool Logged(std::string_view text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    int Count(std::string_view text) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l == text; }));
    }

    fs::path dir;
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<BundleSystem> system;
    std::vector<std::string> log;
    int listener = 0;
    std::string weapons = Pack("guns.json", "[1, 2]");
};

TEST_F(BundleSystemTest, FirstRunTakesTheServersVersionAndManifestAndCachesTheBundle) {
    ServeVersion("2.0");
    Serve("2.0", "AssetBundles", Manifest({{"weapons", weapons}}));
    Serve("2.0", "weapons", weapons);
    system->Download("weapons");
    auto record = DownloadAll({"weapons"}).front(); // asked twice while it downloads: one routine
    EXPECT_EQ(Count("Start ProcessBundleDownload weapons"), 1);

    EXPECT_TRUE(system->IsReady());
    EXPECT_EQ(system->BundleManifestVersion(), 2u);
    EXPECT_EQ(system->BuildVersion(), static_cast<std::uint32_t>(BuildInfo::BuildNumber));
    EXPECT_EQ(ConfigGame::Instance().Url, "https://" + server->Host() + "/TOLVANE/dev/Android/2.0");
    EXPECT_EQ(record->Hash, Hash128::Of(weapons));
    ASSERT_TRUE(record->Value);
    EXPECT_EQ(*record->Value->Find("guns.json"), "[1, 2]");
    EXPECT_TRUE(record->IsCached());
    EXPECT_EQ(engine::KeyValueStore::Shared().Get("weapons_Hash256"), Hash128::Of(weapons).ToString());

    // A loaded record is not queued again: its progress is 1 and it completes on the next step.
    std::vector<float> progress;
    bool completed = false;
    system->OnBundle(record).Subscribe([&](float p) { progress.push_back(p); }, {},
                                       [&] { completed = true; });
    EXPECT_TRUE(RunFramesUntil([&] { return completed; }, 10));
    EXPECT_EQ(progress, std::vector<float>{1});
    EXPECT_EQ(server->Hits(Root("2.0") + "weapons.kvb"), 1);
}

TEST_F(BundleSystemTest, OfflineRunOfTheSameBuildLoadsTheManifestItFetchedBefore) {
    auto& saved = engine::KeyValueStore::Shared();
    saved.Set("BundleManifestVersion", "5");
    saved.Set("BundleBuildVersion", std::to_string(BuildInfo::BuildNumber));
    Write(dir / "BundleCache/AssetBundles/v5.kvb", Manifest({{"weapons", weapons}}));
    auto record = DownloadAll({"weapons"}).front();

    EXPECT_TRUE(system->IsReady());
    EXPECT_EQ(system->BundleManifestVersion(), 5u);
    EXPECT_EQ(record->Hash, Hash128::Of(weapons));
    EXPECT_EQ(server->Hits(Root("1.0") + "AssetBundles.kvb"), 1)
        << "only the fresh version goes to the server";
    EXPECT_TRUE(Logged("Download manifest from cached !!!!!!!!!!! 5"));
    EXPECT_EQ(record->Phase, DownloadPhase::Fail);
    EXPECT_EQ(record->Error,
              "Network error HTTP 404 - https://" + server->Host() + Root("1.0") + "weapons.kvb");
}

TEST_F(BundleSystemTest, AManifestCachedByAnOlderBuildOrNoBuildIsNotTrusted) {
    Write(dir / "BundleCache/AssetBundles/v1.kvb", Manifest({{"weapons", weapons}}));
    Write(dir / "BundleCache/AssetBundles/v5.kvb", Manifest({{"weapons", weapons}}));
    struct Case {
        std::optional<std::string> savedVersion, savedBuild;
    };
    for (Case c : {Case{std::nullopt, std::nullopt}, Case{"5", std::to_string(BuildInfo::BuildNumber - 1)}}) {
        auto& saved = engine::KeyValueStore::Shared();
        saved.Delete("BundleManifestVersion");
        saved.Delete("BundleBuildVersion");
        if (c.savedVersion) {
            saved.Set("BundleManifestVersion", *c.savedVersion);
            saved.Set("BundleBuildVersion", *c.savedBuild);
        }
        log.clear();
        Start();
        DownloadAll({"weapons"});
        EXPECT_FALSE(system->IsReady());
        EXPECT_TRUE(Logged("=============Cant load manifest , run offline mode!!!!!!!!!!!!!"));
        EXPECT_FALSE(Logged("Download manifest from cached"));
    }
}

TEST_F(BundleSystemTest, WithoutAServerEachModeTakesItsOwnRoad) {
    Package("packagedLocal", Pack("a.txt", "local"));
    Package("packagedAll", Pack("a.txt", "all"));
    std::optional<std::string> observed;
    system->OnBundle(system->GetBundle("cdnOnly"))
        .Subscribe([](float) {}, [&](const engine::StreamError& error) { observed = error.message; });
    auto records = DownloadAll({"cdnOnly", "packagedLocal", "missingLocal", "packagedAll"});
    RunFramesUntil([&] { return observed.has_value(); }, 10);

    struct Expected {
        DownloadPhase phase;
        std::optional<std::string> error;
    };
    std::vector<Expected> expected = {
        {DownloadPhase::Fail, "Can't connect to server."},
        {DownloadPhase::None, std::nullopt},
        {DownloadPhase::Fail, "Bundle not found StreamingAssets/missingLocal.kvb"},
        {DownloadPhase::None, std::nullopt}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]->Phase, expected[i].phase) << records[i]->Name;
        EXPECT_EQ(records[i]->Error, expected[i].error) << records[i]->Name;
    }
    EXPECT_EQ(observed, "Can't connect to server.");
    EXPECT_TRUE(Logged("Bundle not found StreamingAssets/AssetBundles.kvb"));
}

TEST_F(BundleSystemTest, AllBundlesLoadTheCurrentPackagedCopyAndFallBackToItWhenTheServerFails) {
    std::string maps = Pack("map.json", "{}");
    std::string skinsPackaged = Pack("skin.json", "old");
    std::string skinsServed = Pack("skin.json", "new");
    Package("maps", maps);
    Package("skins", skinsPackaged);
    Package("AssetBundles", Manifest({{"maps", maps}, {"skins", skinsPackaged}}));
    ServeVersion("2.0");
    Serve("2.0", "AssetBundles",
          Manifest({{"maps", maps}, {"skins", skinsServed}})); // skins itself is not served
    auto records = DownloadAll({"maps", "skins"});

    EXPECT_TRUE(system->IsReady());
    EXPECT_EQ(records[0]->Phase, DownloadPhase::None);
    EXPECT_EQ(server->Hits(Root("2.0") + "maps.kvb"), 0);
    EXPECT_EQ(records[1]->Phase, DownloadPhase::None);
    EXPECT_EQ(records[1]->Error, std::nullopt);
    EXPECT_EQ(*records[1]->Value->Find("skin.json"), "old");
    EXPECT_EQ(server->Hits(Root("2.0") + "skins.kvb"), 1);
    EXPECT_EQ(engine::KeyValueStore::Shared().Get("skins_Hash256"), std::string(32, '0'));
}

TEST_F(BundleSystemTest, NamesAndVersionsFromTheServerThatCouldLeaveTheirFolderAreRefused) {
    ServeVersion("../../elsewhere");
    Serve("1.0", "AssetBundles",
          Pack("AssetBundleManifest",
               nlohmann::json::array({{{"name", "../escape.kvb"}, {"hash", std::string(32, '1')}},
                                      {{"name", "good.kvb"}, {"hash", std::string(32, '2')}}})
                   .dump()));
    DownloadAll({"weapons"});
    EXPECT_TRUE(system->IsReady());
    EXPECT_EQ(ConfigGame::Instance().Url, "https://" + server->Host() + "/TOLVANE/dev/Android/1.0");
    std::vector<std::string> names;
    for (auto& record : system->GetDownloadBundles()) {
        names.push_back(record->Name);
    }
    EXPECT_TRUE(std::find(names.begin(), names.end(), "good") != names.end());
    EXPECT_TRUE(
        std::none_of(names.begin(), names.end(), [](auto& n) { return n.find("..") != std::string::npos; }));
    EXPECT_TRUE(Logged("refused"));
}

TEST_F(BundleSystemTest, AFetchIsCancelledAfterThirtySecondsWithoutProgressOrWhenItsRecordMovesOn) {
    server->Hold("/slow.kvb");
    std::string url = "https://" + server->Host() + "/slow.kvb";
    for (bool leaveDownloading : {false, true}) {
        auto record = std::make_shared<DownloadBundle>("slow");
        record->Phase = DownloadPhase::Downloading;
        engine::Routines::RunDetached(system->DownloadBundleAsyncSilent(
            std::make_shared<BundleRequest>(url, BundleRequest::CacheKey{"slow"}, system->requestOptions),
            record));
        int frames = 0;
        RunFramesUntil(
            [&] {
                if (leaveDownloading && ++frames == 5) {
                    record->Phase = DownloadPhase::None;
                }
                return record->Error.has_value();
            },
            400, 0.1);
        ASSERT_TRUE(record->Error);
        EXPECT_TRUE(record->Error->starts_with("Canceled " + url + " ")) << *record->Error;
        EXPECT_TRUE(record->Error->ends_with(leaveDownloading ? " False" : " True")) << *record->Error;
        EXPECT_EQ(record->Value, nullptr);
    }
    EXPECT_EQ(system->DownloadCount, 0);
}
