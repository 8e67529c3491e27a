#pragma once

#include "engine/net/HttpRequest.h"
#include "framework/bundles/Hash128.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tolvane {

class AssetBundle;

/// One bundle fetch from the content server, through the bundle cache in the data folder. A request with
/// a cache version or a hash is answered from the cache when that key was fetched before, without the
/// network; a bundle fetched with a key is kept under it for next time.
class BundleRequest {
public:
    struct CacheKey {
        std::string bundle;                   ///< the record's name: the cache's folder
        std::optional<std::uint32_t> version; ///< the manifest's cache version
        std::optional<Hash128> hash;          ///< a bundle's content hash
    };

    BundleRequest(std::string url, CacheKey key, const engine::HttpOptions& options);

    const std::string& Url() const { return url_; }
    bool IsDone() const;
    float Progress() const;
    /// No response, or a response that is not a success: the text for "Network error ".
    std::optional<std::string> NetworkError() const;
    /// The delivered bundle; null when the response was not one.
    std::shared_ptr<AssetBundle> Bundle();
    void Abort();

    /// The cache folder: "BundleCache" in the data folder.
    static std::string CacheFolder();

private:
    std::string CacheFile() const;

    std::string url_;
    CacheKey key_;
    std::unique_ptr<engine::HttpRequest> http_;
    std::shared_ptr<AssetBundle> cached_;
    bool read_ = false;
};

} // namespace Tolvane
