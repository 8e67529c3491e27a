/*
 * Answers a bundle request from the disk cache or, failing that, over HTTP, and hides from the
 * caller which one it was. The constructor settles the choice, so from then on either cached_ or
 * http_ is set, and the other methods rely on that. Callers poll IsDone, then ask NetworkError,
 * then Bundle, which parses the response and stores it under the key.
 */
#include "framework/bundles/BundleRequest.h"

#include "engine/core/Log.h"
#include "framework/app/AppSettings.h"
#include "framework/bundles/AssetBundle.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace Tolvane {

std::string BundleRequest::CacheFolder() {
    fs::path base =
        AppSettings::dataFolder.empty() ? fs::temp_directory_path() : fs::path(AppSettings::dataFolder);
    return (base / "BundleCache").string();
}

BundleRequest::BundleRequest(std::string url, CacheKey key, const engine::HttpOptions& options)
    : url_(std::move(url)), key_(std::move(key)) {
    if (auto file = CacheFile(); !file.empty() && fs::exists(file)) {
        // A cached file that cannot be read as a bundle leaves cached_ null, and the request goes
        // to the network.
        cached_ = AssetBundle::LoadFromFile(file);
    }
    if (!cached_) {
        http_ = engine::HttpRequest::Get(url_, options);
    }
}

// Empty when there is no key, which turns caching off for both reading and writing. A hash goes
// before a version: version 5 alone gives the leaf "v5.kvb".
std::string BundleRequest::CacheFile() const {
    if (!IsSafeSegment(key_.bundle) || (!key_.version && !key_.hash)) {
        return {};
    }
    std::string leaf = key_.hash ? "h" + key_.hash->ToString() : "v" + std::to_string(*key_.version);
    return (fs::path(CacheFolder()) / key_.bundle / (leaf + ".kvb")).string();
}

bool BundleRequest::IsDone() const {
    return cached_ != nullptr || http_->IsDone();
}

float BundleRequest::Progress() const {
    return cached_ ? 1.0f : http_->Progress();
}

std::optional<std::string> BundleRequest::NetworkError() const {
    if (cached_ || http_->Succeeded()) {
        return std::nullopt;
    }
    // Done without success means that the server answered with a failing status; other states
    // carry the transport's own error text.
    if (http_->State() == engine::HttpState::Done) {
        return "HTTP " + std::to_string(http_->StatusCode());
    }
    return http_->Error();
}

std::shared_ptr<AssetBundle> BundleRequest::Bundle() {
    if (cached_ || read_ || !http_->Succeeded()) {
        return cached_;
    }
    // Remembers the attempt, so a body that is no bundle is parsed and logged once, and later
    // calls return null.
    read_ = true;
    std::string error;
    cached_ = AssetBundle::Read(http_->Body(), error);
    if (!cached_) {
        engine::Log::Error("{}: {}", url_, error);
        return nullptr;
    }
    if (auto file = CacheFile(); !file.empty()) {
        std::error_code failed;
        fs::create_directories(fs::path(file).parent_path(), failed);
        std::ofstream out(file, std::ios::binary);
        out.write(http_->Body().data(), static_cast<std::streamsize>(http_->Body().size()));
        // A failed write costs only the cache entry; the bundle in memory is still delivered.
        if (!out) {
            engine::Log::Error("{}: cannot keep the bundle in the cache", file);
        }
    }
    return cached_;
}

void BundleRequest::Abort() {
    if (http_) {
        http_->Abort();
    }
}

} // namespace Tolvane
