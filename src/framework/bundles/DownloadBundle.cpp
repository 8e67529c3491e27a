/*
 * Decides whether a bundle is available by comparing its expected hash with the packaged copy's
 * and with the one saved in the key-value store, and passes download progress on to subscribers.
 */
#include "framework/bundles/DownloadBundle.h"

#include "engine/storage/KeyValueStore.h"

namespace Tolvane {

DownloadBundle::DownloadBundle(std::string name, Hash128 hash) : Name(std::move(name)), Hash(hash) {}

Hash128 DownloadBundle::CachedVersion() const {
    auto text = engine::KeyValueStore::Shared().Get(Name + "_Hash256");
    // Text that doesn't parse counts as nothing saved.
    return text ? Hash128::Parse(*text).value_or(Hash128{}) : Hash128{};
}

void DownloadBundle::SetCachedVersion(const Hash128& hash) {
    engine::KeyValueStore::Shared().Set(Name + "_Hash256", hash.ToString());
}

bool DownloadBundle::IsLocal() const {
    switch (Hdr.Mode) {
    case BundleMode::Local:
        return true;
    case BundleMode::All:
        // A zero Hash means no expected version is known, so the packaged copy serves.
        return Hash.IsZero() || Hash == LocalHash;
    case BundleMode::CDN:
        break;
    }
    return false;
}

bool DownloadBundle::IsCached() const {
    Hash128 cached = CachedVersion();
    // Without the zero test, a record with neither hash would pass as cached.
    return !cached.IsZero() && cached == Hash;
}

void DownloadBundle::SetDownloadProgress(float progress) {
    // Stored first, so an observer that reads the record sees the new value.
    progress_ = progress;
    progressStream_.OnNext(progress);
}

engine::Disposable DownloadBundle::Subscribe(engine::Observer<float> observer) {
    observer.OnNext(progress_);
    if (Value) {
        observer.OnCompleted();
        return {};
    }
    return progressStream_.Subscribe(std::move(observer));
}

} // namespace Tolvane
