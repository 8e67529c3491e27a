#pragma once

#include "engine/reactive/Subject.h"
#include "framework/bundles/Hash128.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tolvane {

class AssetBundle;

/// How a bundle is delivered.
enum class BundleMode : std::int32_t {
    CDN = 0,   ///< always from the server
    Local = 1, ///< always the packaged file
    All = 2,   ///< the packaged file when current, else the server with the packaged file as fallback
};

struct BundleHdr {
    int Size = 0; ///< bytes
    BundleMode Mode = BundleMode::CDN;
};

enum class DownloadPhase : std::int32_t { None = 0, InQueue = 1, Downloading = 2, Fail = 3 };

/// One bundle name's record: its hashes, delivery mode, download phase, last failure and, once loaded,
/// the bundle. Its progress stream publishes every change of the download progress.
class DownloadBundle {
public:
    explicit DownloadBundle(std::string name, Hash128 hash = {});

    std::string Name;
    Hash128 Hash;      ///< what the bundle should be now: the packaged manifest's, then the server's
    Hash128 LocalHash; ///< the packaged copy's
    BundleHdr Hdr;
    DownloadPhase Phase = DownloadPhase::None;
    std::optional<std::string> Error; ///< the last failure's text
    std::shared_ptr<AssetBundle> Value;

    /// The hash last fetched from the server, saved as Name + "_Hash256"; zero when not saved.
    Hash128 CachedVersion() const;
    void SetCachedVersion(const Hash128& hash);

    bool IsLocal() const;
    bool IsCached() const;
    bool IsReady() const { return IsLocal() || IsCached() || Value != nullptr; }
    bool IsQueued() const { return Phase == DownloadPhase::InQueue; }
    bool IsDownloading() const { return Phase == DownloadPhase::Downloading; }
    bool IsDownloadFailed() const { return Phase == DownloadPhase::Fail; }

    /// 1 when ready, else the stored progress (0 to 1).
    float downloadProgress() const { return IsReady() ? 1.0f : progress_; }
    /// Stores and publishes.
    void SetDownloadProgress(float progress);
    std::uint64_t bundleSize() const { return static_cast<std::uint64_t>(Hdr.Size); }
    std::uint64_t downloadedSize() const {
        return static_cast<std::uint64_t>((IsReady() ? 1.0f : progress_) * static_cast<float>(Hdr.Size));
    }
    float bundleSizeMb() const { return static_cast<float>(bundleSize()) / (1 << 20); }
    float downloadedSizeMb() const { return static_cast<float>(downloadedSize()) / (1 << 20); }

    /// The stored progress at once; then completion when loaded, else every later progress value.
    engine::Disposable Subscribe(engine::Observer<float> observer);

private:
    engine::Subject<float> progressStream_;
    float progress_ = 0;
};

} // namespace Tolvane
