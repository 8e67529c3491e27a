// The bundle service's download queue: one loading routine per requested record.
#include "engine/core/Log.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/BundleRequest.h"
#include "framework/bundles/BundleSystem.h"
#include "framework/bundles/ConfigGame.h"

namespace Tolvane {

// Started by Pump for one queued record. A local bundle is read from the package, others come from
// the server, and in mode All the packaged copy steps in when the server gives nothing.
engine::Routine BundleSystem::ProcessBundleDownload(std::shared_ptr<DownloadBundle> download) {
    engine::Log::Info("Start ProcessBundleDownload {}", download->Name);
    download->Phase = DownloadPhase::Downloading;
    auto& config = ConfigGame::Instance();
    std::string packaged = "StreamingAssets/" + download->Name + config.Bundle_Ext;
    if (!IsSafeSegment(download->Name)) {
        download->Error = "Refused bundle name " + download->Name;
    } else if (download->IsLocal()) {
        download->Value = LoadPackaged(*download, packaged);
    } else {
        if (ready_.Value()) {
            std::string url = config.Url + "/" + download->Name + config.Bundle_Ext;
            engine::Log::Info("Bundle url = {}", url);
            // A zero hash means that no manifest named this bundle; the request then goes without
            // a key and passes the cache by.
            std::optional<Hash128> key;
            if (!download->Hash.IsZero()) {
                key = download->Hash;
            }
            co_await DownloadBundleAsyncSilent(Request(url, download->Name, {}, key), download);
        } else {
            download->Error = "Can't connect to server.";
        }
        if (!download->Value && download->Hdr.Mode == BundleMode::All) {
            // LoadPackaged writes Error only on failure, so the download's message must be cleared
            // first or it would stay beside a loaded Value.
            download->Error.reset();
            download->Value = LoadPackaged(*download, packaged);
            download->SetCachedVersion(Hash128{}); // the server's copy counts as not cached any more
        }
    }
    // Set last, because waiting routines and Pump take any phase but InQueue and Downloading as
    // finished and then look at Value and Error.
    download->Phase = download->Value ? DownloadPhase::None : DownloadPhase::Fail;
    engine::Log::Info("End ProcessBundleDownload {}", download->Name);
}

// Queues the record and waits until its phase settles, passing progress on once a frame. A record
// that is already loaded skips the loop and completes at once; during a system check it waits as
// InQueue. Without an observer the caller must read the outcome from the record.
engine::Routine BundleSystem::DownloadBundleAsync(std::shared_ptr<DownloadBundle> download,
                                                  std::optional<engine::Observer<float>> observer) {
    Download(download);
    co_await engine::EndOfFrame{};
    while (download->Phase == DownloadPhase::InQueue || download->Phase == DownloadPhase::Downloading) {
        if (observer) {
            observer->OnNext(download->downloadProgress());
        }
        co_await engine::EndOfFrame{};
    }
    if (!observer) {
        co_return;
    }
    if (download->Value) {
        observer->OnNext(1);
        observer->OnCompleted();
    } else {
        observer->OnError({download->Error.value_or("Bundle not loaded " + download->Name)});
    }
}

} // namespace Tolvane
