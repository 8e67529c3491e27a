#pragma once

#include "engine/core/Signal.h"
#include "framework/systems/ISystem.h"
#include "services/remote/IFirebaseCallback.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tolvane {

/// Fetches and activates the remote values once, and reads them as text, integers and booleans.
class FirebaseRemoteConfigSystem : public ISystem, public IFirebaseCallback {
public:
    FirebaseRemoteConfigSystem();
    ~FirebaseRemoteConfigSystem() override;
    static FirebaseRemoteConfigSystem* Instance();

    void Setup() override;
    /// The app services are ready and the fetch has ended.
    bool IsReady() const override;
    void OnFirebaseInit() override {}

    bool HasKey(const std::string& key) const;
    std::optional<std::string> GetRemoteConfigString(const std::string& key) const;
    std::optional<std::int64_t> GetRemoteConfigLong(const std::string& key) const;
    std::optional<bool> GetRemoteConfigBool(const std::string& key) const;

    /// Fetches with a cache age of zero, then activates whatever came (or nothing), then raises
    /// OnFetchComplete. A failed fetch is not an error: the values in force are the defaults, or those
    /// activated in an earlier run.
    void FetchData();

    engine::Signal<> OnFetchComplete;
    bool remoteConfigFetched = false;
};

} // namespace Tolvane
