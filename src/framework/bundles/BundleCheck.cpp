// The bundle service's system check: the server's content version, the manifests, and the one fetch step
// every server download goes through.
#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/BundleRequest.h"
#include "framework/bundles/BundleSystem.h"
#include "framework/bundles/ConfigGame.h"

#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {

/// The string member of a small JSON object, or nothing (logged with `source`).
std::optional<std::string> StringMember(std::string_view text, const char* member,
                                        const std::string& source) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    // The null default makes a missing member fail the same string test as one of the wrong type.
    if (!json.is_object() || !json.value(member, nlohmann::json()).is_string()) {
        engine::Log::Error("{}: expected {{\"{}\": text}}", source, member);
        return std::nullopt;
    }
    return json[member].get<std::string>();
}

// Empty when the file is missing, unreadable or malformed; the caller stores that too, so the file
// is not tried again by a later check.
std::string ReadDataVersion() {
    auto file = engine::Resources::Resolve("DataVersions.json");
    auto bytes = file ? engine::ReadFileBytes(*file) : std::nullopt;
    if (!bytes) {
        return {};
    }
    std::string text(bytes->begin(), bytes->end());
    return StringMember(text, "dataVersion", "DataVersions.json").value_or("");
}

/// A version joined into the server address: one plain path segment, or nothing (logged).
std::optional<std::string> SafeVersion(const std::string& version, const char* what) {
    if (!IsSafeSegment(version)) {
        engine::Log::Error("The {} \"{}\" is refused: it is not one plain path segment", what, version);
        return std::nullopt;
    }
    return version;
}

} // namespace

// Sets the hashes of the records named by a manifest, creating records as needed. The packaged
// manifest sets Hash and LocalHash, the server's only Hash. With h1 packaged and h2 on the server,
// walking the packaged one first leaves Hash = h2 and LocalHash = h1; the other order would put
// the packaged hash over the server's.
void BundleSystem::WalkManifest(const AssetBundle& manifest, bool local) {
    for (auto& [file, hashText] : manifest.ManifestEntries()) {
        std::string name = strimExt(file);
        auto hash = Hash128::Parse(hashText);
        if (!IsSafeSegment(name) || !hash) {
            engine::Log::Error("The manifest entry \"{}\" ({}) is refused", file, hashText);
            continue;
        }
        auto record = GetBundle(name);
        record->Hash = *hash;
        if (local) {
            record->LocalHash = *hash;
            engine::Log::Info("{} localHash= {}", name, hash->ToString());
        } else {
            engine::Log::Info("{} {}", name, hash->ToString());
        }
    }
}

// Loads through a throwaway record, so that a missing packaged manifest leaves no Error on the
// shared manifest record, whose Value stands for the downloaded manifest alone.
void BundleSystem::LoadManifestLocal() {
    auto& config = ConfigGame::Instance();
    DownloadBundle probe(config.BundleManifestName);
    if (auto manifest =
            LoadPackaged(probe, "StreamingAssets/" + config.BundleManifestName + config.Bundle_Ext)) {
        WalkManifest(*manifest, true);
    } else {
        // LoadPackaged sets Error whenever it returns null, so the dereference holds.
        engine::Log::Error("{}", *probe.Error);
    }
}

void BundleSystem::LoadManifest(const std::shared_ptr<AssetBundle>& bundle) {
    if (bundle) {
        WalkManifest(*bundle, false);
    }
}

// Points the base URL at the version named inside the server bundle. When that version is
// unreadable or refused, the URL set before from the data version stays in use.
void BundleSystem::ReadServerVersion(const AssetBundle& server) {
    engine::Log::Info("Have Server.................");
    const std::string* text = server.Find("bundle_server_version.json");
    auto version = text ? StringMember(*text, "version", "bundle_server_version.json") : std::nullopt;
    if (!version) {
        engine::Log::Error("The bundle_server_version bundle holds no readable bundle_server_version.json");
        return;
    }
    bundleVersion_ = BundleVersion{*version};
    engine::Log::Info("Bundle Ver: {}", *version);
    if (SafeVersion(*version, "server's bundle version")) {
        ConfigGame::Instance().Url = "https://" + serverUrl_ + "/" + *version;
        engine::Log::Info("URL: {}", ConfigGame::Instance().Url);
    }
}

// Runs as one routine at a time, started by Download, which raises isCheckingSystem_ first. While
// the flag is up Pump starts no downloads, so none of them sees a half-built URL or hashes that
// are still changing. The steps build on each other: packaged data, then the URL, then the
// server's manifest fetched from that URL.
engine::Routine BundleSystem::CheckSystemReady() {
    engine::Log::Info("Start CheckSystemReady()");
    auto& config = ConfigGame::Instance();
    // dataVersion_ doubles as the mark of the first run: a check repeated after an offline start
    // skips the packaged configuration and manifest.
    if (!dataVersion_) {
        for (auto& [name, hdr] : GetBundleConfig(false)) {
            GetBundle(name, hdr);
        }
        dataVersion_ = DataVersion{ReadDataVersion()};
        engine::Log::Info("Data Ver: {}", dataVersion_->dataVersion);
        LoadManifestLocal();
    }
    // With data version 12 the version bundle is fetched from a URL ending in "/12"; if it names
    // 15, the manifest and later bundles come from "/15".
    if (config.UseBuildUrl) {
        if (SafeVersion(dataVersion_->dataVersion, "data version")) {
            config.Url = "https://" + serverUrl_ + "/" + dataVersion_->dataVersion;
        }
        engine::Log::Info("Use CDN................. {}", config.Url);
        auto server = GetBundle(BundleServerVersion);
        // Needed before the call: DownloadBundleAsyncSilent gives up on a record in another phase.
        // The request has no cache key, so the version is asked from the server each time.
        server->Phase = DownloadPhase::Downloading;
        co_await DownloadBundleAsyncSilent(
            Request(config.Url + "/" + BundleServerVersion + config.Bundle_Ext, server->Name, {}, {}),
            server);
        // The download leaves Value alone when it fails, so a bundle from an earlier check is
        // still used here; the packaged copy serves only when there is none.
        if (!server->Value) {
            server->Value = LoadPackaged(*server, std::string("StreamingAssets/") + BundleServerVersion +
                                                      config.Bundle_Ext);
        }
        if (server->Value) {
            ReadServerVersion(*server->Value);
        } else {
            engine::Log::Info("server null = {}", server->Error.value_or(""));
        }
    }
    if (!ready_.Value()) {
        co_await DownloadManifestBundle(GetManifestBundle());
    }
    if (GetManifestBundle()->Value) {
        engine::Log::Info("Have CDN TOO.....");
    }
    // Lowered after a failed manifest too, so that Pump can work through the queue offline. As
    // ready_ is still false then, the next Download starts another check.
    isCheckingSystem_ = false;
    engine::Log::Info("End CheckSystemReady()");
}

// Tries the manifest under a new cache version, then under the last good one, and raises ready_
// only when one of them delivered.
engine::Routine BundleSystem::DownloadManifestBundle(std::shared_ptr<DownloadBundle> record) {
    engine::Log::Info("Start DownloadManifestBundle {}", record->Name);
    record->Phase = DownloadPhase::Downloading;
    auto& config = ConfigGame::Instance();
    std::string url = config.Url + "/" + record->Name + config.Bundle_Ext;
    // A version never used before, so that the cache is passed by and the manifest comes from the server.
    std::uint32_t saved = BundleManifestVersion();
    std::uint32_t fresh = saved + 1;
    engine::Log::Info("Download manifest {} at {}", fresh, url);
    co_await DownloadBundleAsyncSilent(Request(url, record->Name, fresh, {}), record);
    // Saved only after success, so the stored number names a manifest that was delivered. From
    // saved 4 the request uses 5; if it succeeds, the next check asks for 6 and can fall back to
    // 5.
    if (record->Value) {
        SetBundleManifestVersion(fresh);
        SetBuildVersion(static_cast<std::uint32_t>(buildNumber_));
    } else if (static_cast<std::int64_t>(BuildVersion()) >= static_cast<std::int64_t>(buildNumber_)) {
        // Only a manifest that this build (or a newer one) fetched is trusted from the cache.
        engine::Log::Info("Download manifest from cached !!!!!!!!!!! {}", saved);
        record->Phase = DownloadPhase::Downloading;
        co_await DownloadBundleAsyncSilent(Request(url, record->Name, saved, {}), record);
    }
    if (record->Value) {
        LoadManifest(record->Value);
        ready_.SetValue(true);
    } else {
        engine::Log::Info("=============Cant load manifest , run offline mode!!!!!!!!!!!!!");
    }
    // Reset on failure as well: the outcome is told by Value and ready_, not by the phase.
    record->Phase = DownloadPhase::None;
    engine::Log::Info("End DownloadManifestBundle {}", record->Name);
}

// Waits for a request frame by frame and puts the outcome in the record: Value on success, Error
// otherwise. The caller sets Phase to Downloading before and settles it afterwards; any other
// phase in between cancels the request. Each way out lowers DownloadCount once, to match the
// increment at the start.
engine::Routine BundleSystem::DownloadBundleAsyncSilent(std::shared_ptr<BundleRequest> request,
                                                        std::shared_ptr<DownloadBundle> record) {
    record->Error.reset();
    float stall = 0;
    float lastProgress = 0;
    ++DownloadCount;
    co_await engine::EndOfFrame{};
    for (;;) {
        // Tested before the cancel check, so a finished request is still delivered when the phase
        // changed in the same frame. A cache hit is done on the first pass.
        if (request->IsDone()) {
            if (auto error = request->NetworkError()) {
                record->Error = "Network error " + *error + " - " + request->Url();
            } else if (auto bundle = request->Bundle()) {
                record->SetDownloadProgress(1);
                record->Value = bundle;
                record->SetCachedVersion(record->Hash);
                record->Error.reset();
            } else {
                record->Error = "Bundle not found " + request->Url();
            }
            request.reset();
            --DownloadCount;
            co_await engine::NextFrame{};
            co_return;
        }
        float progress = request->Progress();
        record->SetDownloadProgress(progress);
        // Progress of 0.3, 0.3, 0.4 adds one frame's time at the second value and starts again
        // from 0 at the third. As lastProgress starts at 0, a request that never moves is counted
        // from its first frame.
        if (progress != lastProgress) {
            stall = 0;
            lastProgress = progress;
        } else {
            stall += engine::Time::Delta(); // scaled, so a paused game does not give up on a download
        }
        bool stillDownloading = record->Phase == DownloadPhase::Downloading;
        if (!stillDownloading || stall >= StallSeconds) {
            record->Error =
                fmt::format("Canceled {} {} {}", request->Url(), stall, stillDownloading ? "True" : "False");
            request->Abort();
            --DownloadCount;
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

} // namespace Tolvane
