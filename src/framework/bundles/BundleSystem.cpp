/*
 * Keeps one shared record per bundle name and a queue of the records waiting to be loaded.
 * Download puts a record in the queue and starts the system check when the server's manifest is
 * not loaded yet; Pump, run on every update, starts a loading routine for each queued record once
 * no check is running. The record's Phase is the signal between these parts, so the order in which
 * it is set matters. Setup must run before the first download, since it supplies the server
 * address and starts the pump.
 */
#include "framework/bundles/BundleSystem.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/BundleRequest.h"
#include "framework/bundles/ConfigGame.h"
#include "framework/systems/BuildInfo.h"

#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {

// A number kept as text in the store; 1 when it is absent or cannot be parsed, so the first
// manifest request asks for version 2.
std::uint32_t SavedNumber(const char* key) {
    auto text = engine::KeyValueStore::Shared().Get(key);
    if (!text) {
        return 1;
    }
    try {
        return static_cast<std::uint32_t>(std::stoul(*text));
    } catch (const std::exception&) {
        engine::Log::Error("The saved {} \"{}\" is not a number; 1 is used", key, *text);
        return 1;
    }
}

// Checks one configuration entry and returns nothing, with a log line, when it is unusable. The
// caller then leaves out that bundle alone.
std::optional<BundleHdr> ReadHdr(const std::string& name, const nlohmann::json& entry) {
    if (!IsSafeSegment(name)) {
        engine::Log::Error("BundlesConfig.json: the bundle name \"{}\" is refused", name);
        return std::nullopt;
    }
    if (!entry.is_object() || !entry.value("Size", nlohmann::json()).is_number_integer() ||
        !entry.value("Mode", nlohmann::json()).is_number_integer()) {
        engine::Log::Error("BundlesConfig.json: bundle {}: an entry is {{\"Size\": int, \"Mode\": 0 to 2}}",
                           name);
        return std::nullopt;
    }
    int mode = entry["Mode"].get<int>();
    // Checked before the cast, which would turn a number such as 3 into a BundleMode without a
    // name.
    if (mode < 0 || mode > 2) {
        engine::Log::Error("BundlesConfig.json: bundle {}: unknown Mode {}", name, mode);
        return std::nullopt;
    }
    return BundleHdr{entry["Size"].get<int>(), static_cast<BundleMode>(mode)};
}

} // namespace

BundleSystem::BundleSystem() {
    instance_ = this;
}

BundleSystem::~BundleSystem() {
    // The subscription holds a bare `this`, so it has to end before the members go away.
    pump_.Dispose();
    // A newer instance may have taken the place already and must keep it.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void BundleSystem::Setup() {
    serverUrl_ = BuildInfo::CdnServer();
    buildNumber_ = BuildInfo::BuildNumber;
    engine::Log::Info("Bundle System Setup, ServerUrl = {}", serverUrl_);
    pump_ = engine::FrameStreams::EveryUpdate().Subscribe([this] { Pump(); });
}

// Read once and kept. A reload rebuilds the map in place, so references to its entries from an
// earlier call are no longer valid.
const std::map<std::string, BundleHdr>& BundleSystem::GetBundleConfig(bool reload) {
    if (bundleConfig_ && !reload) {
        return *bundleConfig_;
    }
    // Filled before the file is read: a missing or malformed file leaves an empty map, which is
    // kept like a good one until a reload is asked for.
    bundleConfig_.emplace();
    auto file = engine::Resources::Resolve("BundlesConfig.json");
    auto bytes = file ? engine::ReadFileBytes(*file) : std::nullopt;
    if (!bytes) {
        return *bundleConfig_;
    }
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("BundlesConfig.json: not a JSON object of bundle names");
        return *bundleConfig_;
    }
    for (auto& [name, entry] : json.items()) {
        if (auto hdr = ReadHdr(name, entry)) {
            (*bundleConfig_)[name] = *hdr;
        }
    }
    return *bundleConfig_;
}

// Creates the record on first use and never returns null. Later calls with the name share the same
// record, so whoever holds it sees its phase, progress and value change.
std::shared_ptr<DownloadBundle> BundleSystem::GetBundle(const std::string& name) {
    auto& record = bundles_[name];
    if (!record) {
        record = std::make_shared<DownloadBundle>(name);
    }
    return record;
}

// Replaces the header of an existing record too, leaving its other state as it is.
std::shared_ptr<DownloadBundle> BundleSystem::GetBundle(const std::string& name, const BundleHdr& data) {
    auto record = GetBundle(name);
    record->Hdr = data;
    return record;
}

std::shared_ptr<DownloadBundle> BundleSystem::GetManifestBundle() {
    return GetBundle(ConfigGame::Instance().BundleManifestName);
}

std::vector<std::shared_ptr<DownloadBundle>> BundleSystem::GetDownloadBundles() const {
    std::vector<std::shared_ptr<DownloadBundle>> records;
    for (auto& [name, record] : bundles_) {
        records.push_back(record);
    }
    return records;
}

std::uint32_t BundleSystem::BundleManifestVersion() const {
    return SavedNumber(BundlesVersion);
}

void BundleSystem::SetBundleManifestVersion(std::uint32_t version) {
    engine::KeyValueStore::Shared().Set(BundlesVersion, std::to_string(version));
}

std::uint32_t BundleSystem::BuildVersion() const {
    return SavedNumber(BundleBuildVersion);
}

void BundleSystem::SetBuildVersion(std::uint32_t version) {
    engine::KeyValueStore::Shared().Set(BundleBuildVersion, std::to_string(version));
}

// Cuts at the first dot: "levels.kvb" gives "levels". A name that starts with a dot is kept whole,
// so the result is not emptied.
std::string BundleSystem::strimExt(const std::string& name) {
    auto dot = name.find('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Loads a bundle shipped with the game. Returns it without storing it in the record, and sets
// Error on failure only; an older Error outlives a success unless the caller clears it.
std::shared_ptr<AssetBundle> BundleSystem::LoadPackaged(DownloadBundle& record, const std::string& file) {
    std::optional<std::filesystem::path> found;
    if (IsSafeSegment(record.Name)) {
        found = engine::Resources::Find(file);
    }
    auto bundle = found ? AssetBundle::LoadFromFile(*found) : nullptr;
    if (!bundle) {
        record.Error = "Bundle not found " + file;
    }
    return bundle;
}

std::shared_ptr<BundleRequest> BundleSystem::Request(const std::string& url, const std::string& bundle,
                                                     std::optional<std::uint32_t> version,
                                                     std::optional<Hash128> hash) {
    return std::make_shared<BundleRequest>(url, BundleRequest::CacheKey{bundle, version, hash},
                                           requestOptions);
}

std::shared_ptr<DownloadBundle> BundleSystem::Download(const std::string& name) {
    return Download(GetBundle(name));
}

// Safe to repeat for the same record: the queue holds it once, and a finished one is returned
// without being queued.
std::shared_ptr<DownloadBundle> BundleSystem::Download(const std::shared_ptr<DownloadBundle>& bundle) {
    if (!ready_.Value() && !isCheckingSystem_) {
        // Raised before the routine starts, so further calls start no second check and Pump holds
        // the queue back. Once a check has ended without a manifest, the next call tries again.
        isCheckingSystem_ = true;
        engine::Routines::RunDetached(CheckSystemReady());
    }
    if (bundle->Value) {
        return bundle;
    }
    queues_.insert(bundle);
    // Setting a running record back to InQueue would cancel its request and make Pump start a
    // second routine for it.
    if (bundle->Phase != DownloadPhase::Downloading) {
        bundle->Phase = DownloadPhase::InQueue;
    }
    return bundle;
}

void BundleSystem::Pump() {
    if (isCheckingSystem_) {
        return;
    }
    // Works on a copy because erasing, or a started routine that calls Download, changes queues_
    // during the loop.
    auto snapshot = queues_;
    for (const auto& record : snapshot) {
        switch (record->Phase) {
        // Finished records leave the queue here, on an update after their routine has settled the
        // phase.
        case DownloadPhase::None:
        case DownloadPhase::Fail:
            queues_.erase(record);
            break;
        case DownloadPhase::InQueue:
            // Set before the routine is started, so that the next update does not start it again.
            // There is no limit on parallel downloads: all queued records start in the same pass.
            record->Phase = DownloadPhase::Downloading;
            engine::Routines::RunDetached(ProcessBundleDownload(record));
            break;
        case DownloadPhase::Downloading:
            break;
        }
    }
}

// The download is requested when the stream is subscribed to, not when it is made. Disposing stops
// only the routine that reports progress; the loading routine started by Pump is separate and runs
// on.
engine::Observable<float> BundleSystem::OnBundle(const std::shared_ptr<DownloadBundle>& bundle) {
    return engine::Observable<float>([this, bundle](engine::Observer<float> observer) {
        auto routine = engine::Routines::RunDetached(DownloadBundleAsync(bundle, observer));
        return engine::Disposable::Create([routine] { engine::Routines::Stop(routine); });
    });
}

engine::Observer<float> BundleSystem::GetDebugLogger(const std::string& name) {
    return engine::Observer<float>{
        [name](const float& x) { engine::Log::Info("{}={}%", name, x); },
        [](const engine::StreamError& error) { engine::Log::Info("{}", error.message); },
        [name] { engine::Log::Info("{} Download done!!!!", name); }};
}

engine::Disposable BundleSystem::Subscribe(engine::Observer<std::shared_ptr<DownloadBundle>> observer) {
    return records_.Subscribe(std::move(observer));
}

} // namespace Tolvane
