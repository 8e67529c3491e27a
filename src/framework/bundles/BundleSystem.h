#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Routine.h"
#include "framework/bundles/DownloadBundle.h"
#include "framework/systems/ISystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Tolvane {

class BundleRequest;

struct DataVersion {
    std::string dataVersion;
};
struct BundleVersion {
    std::string version;
};
/// Declared for bundle events; nothing reads or writes it.
struct BundleEventInfo {
    std::string FROM, TIME_START, TIME_END, FOLDER_DATA_EVENT;
};

/// Asset bundles from the packaged files ("StreamingAssets/<name>.kvb" among the resources) or the
/// content server, one record per bundle name. The first download request runs the system check: the
/// server's content version, then its manifest, which gives every bundle its current hash. Everything
/// runs on the main thread, in routines stepped once a frame and a per-frame pump; nothing retries.
class BundleSystem : public ISystem {
public:
    static constexpr const char* BundlesVersion = "BundleManifestVersion";
    static constexpr const char* BundleBuildVersion = "BundleBuildVersion";
    static constexpr const char* BundleServerVersion = "bundle_server_version";
    /// Seconds of game time without progress after which a fetch is given up.
    static constexpr float StallSeconds = 30;

    BundleSystem();
    ~BundleSystem() override;
    static BundleSystem* Instance() { return instance_; }

    void Setup() override;
    bool IsReady() const override { return ready_.Value(); }
    /// The ready flag; a new subscriber gets the current value first.
    engine::Observable<bool> OnSystemReady() const { return ready_.AsObservable(); }

    /// How fetches are made (a CA file for a server of our own, timeouts).
    engine::HttpOptions requestOptions;

    const std::map<std::string, BundleHdr>& GetBundleConfig(bool reload);
    /// The record of that name, made in phase None when missing.
    std::shared_ptr<DownloadBundle> GetBundle(const std::string& name);
    std::shared_ptr<DownloadBundle> GetBundle(const std::string& name, const BundleHdr& data);
    std::shared_ptr<DownloadBundle> GetManifestBundle();
    std::vector<std::shared_ptr<DownloadBundle>> GetDownloadBundles() const;

    std::uint32_t BundleManifestVersion() const;
    void SetBundleManifestVersion(std::uint32_t version);
    std::uint32_t BuildVersion() const;
    void SetBuildVersion(std::uint32_t version);
    const std::string& ServerUrl() const { return serverUrl_; }
    int BuildNumber() const { return buildNumber_; }
    int DownloadCount = 0;

    /// Asks for the bundle: queued unless loaded; the first request while not ready starts the check.
    std::shared_ptr<DownloadBundle> Download(const std::string& name);
    std::shared_ptr<DownloadBundle> Download(const std::shared_ptr<DownloadBundle>& bundle);
    /// For each subscriber: requests the bundle and reports its progress, then completes when it is
    /// loaded or fails with the record's error.
    engine::Observable<float> OnBundle(const std::shared_ptr<DownloadBundle>& bundle);
    /// Logs each progress value as name=x%, an error's text and name + " Download done!!!!".
    static engine::Observer<float> GetDebugLogger(const std::string& name);
    /// The record stream; nothing is published on it yet.
    engine::Disposable Subscribe(engine::Observer<std::shared_ptr<DownloadBundle>> observer);

    // The routines and steps, public so that their parts can be driven on their own.
    engine::Routine CheckSystemReady();
    engine::Routine DownloadManifestBundle(std::shared_ptr<DownloadBundle> record);
    engine::Routine DownloadBundleAsyncSilent(std::shared_ptr<BundleRequest> request,
                                              std::shared_ptr<DownloadBundle> record);
    engine::Routine DownloadBundleAsync(std::shared_ptr<DownloadBundle> download,
                                        std::optional<engine::Observer<float>> observer);
    engine::Routine ProcessBundleDownload(std::shared_ptr<DownloadBundle> download);
    void LoadManifestLocal();
    void LoadManifest(const std::shared_ptr<AssetBundle>& bundle);
    static std::string strimExt(const std::string& name);

    /// The packaged file of a bundle, or null with the record's error "Bundle not found " and the path.
    std::shared_ptr<AssetBundle> LoadPackaged(DownloadBundle& record, const std::string& file);
    bool IsCheckingSystem() const { return isCheckingSystem_; }
    const std::optional<DataVersion>& dataVersion() const { return dataVersion_; }

private:
    std::shared_ptr<BundleRequest> Request(const std::string& url, const std::string& bundle,
                                           std::optional<std::uint32_t> version, std::optional<Hash128> hash);
    void Pump();
    void WalkManifest(const AssetBundle& manifest, bool local);
    void ReadServerVersion(const AssetBundle& server);

    static inline BundleSystem* instance_ = nullptr;
    engine::Subject<std::shared_ptr<DownloadBundle>> records_;
    std::map<std::string, std::shared_ptr<DownloadBundle>> bundles_;
    std::set<std::shared_ptr<DownloadBundle>> queues_;
    std::optional<std::map<std::string, BundleHdr>> bundleConfig_;
    engine::ReactiveProperty<bool> ready_{false};
    std::optional<DataVersion> dataVersion_;
    std::optional<BundleVersion> bundleVersion_;
    std::string serverUrl_;
    int buildNumber_ = 0;
    bool isCheckingSystem_ = false;
    engine::Disposable pump_;
};

} // namespace Tolvane
