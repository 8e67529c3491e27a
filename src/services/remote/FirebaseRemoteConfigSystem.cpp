/*
 * Gives typed reads of the remote values once the app services are up and a fetch has run its
 * course. Setup puts the object on FirebaseSystem's listener list, while FetchData is a separate
 * call that leads from Fetch through Activate to the flag remoteConfigFetched. IsReady joins that
 * flag with FirebaseSystem's own state, HasKey asks IsReady, and the three getters ask HasKey, so
 * a read made too early comes back empty like a missing key.
 */
#include "services/remote/FirebaseRemoteConfigSystem.h"

#include "engine/core/Log.h"
#include "sdk/appservices/IAppServicesSdk.h"
#include "sdk/appservices/RemoteValueText.h"
#include "services/remote/FirebaseSystem.h"

#include <algorithm>

namespace Tolvane {
namespace {
FirebaseRemoteConfigSystem*& Slot() {
    static FirebaseRemoteConfigSystem* instance = nullptr;
    return instance;
}
} // namespace

FirebaseRemoteConfigSystem::FirebaseRemoteConfigSystem() {
    Slot() = this;
}

FirebaseRemoteConfigSystem::~FirebaseRemoteConfigSystem() {
    // A newer instance that has taken the slot in the meantime keeps it.
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

FirebaseRemoteConfigSystem* FirebaseRemoteConfigSystem::Instance() {
    return Slot();
}

void FirebaseRemoteConfigSystem::Setup() {
    FirebaseSystem::RegisterCallback(*this);
}

bool FirebaseRemoteConfigSystem::IsReady() const {
    return FirebaseSystem::Instance() != nullptr && FirebaseSystem::Instance()->IsReady() &&
           remoteConfigFetched;
}

bool FirebaseRemoteConfigSystem::HasKey(const std::string& key) const {
    if (!IsReady()) {
        return false;
    }
    auto keys = sdk::IAppServicesSdk::Current().Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<std::string> FirebaseRemoteConfigSystem::GetRemoteConfigString(const std::string& key) const {
    return HasKey(key) ? sdk::IAppServicesSdk::Current().GetValue(key) : std::nullopt;
}

std::optional<std::int64_t> FirebaseRemoteConfigSystem::GetRemoteConfigLong(const std::string& key) const {
    return HasKey(key) ? sdk::RemoteValueText::AsLong(sdk::IAppServicesSdk::Current().GetValue(key))
                       : std::nullopt;
}

std::optional<bool> FirebaseRemoteConfigSystem::GetRemoteConfigBool(const std::string& key) const {
    return HasKey(key) ? sdk::RemoteValueText::AsBool(sdk::IAppServicesSdk::Current().GetValue(key))
                       : std::nullopt;
}

void FirebaseRemoteConfigSystem::FetchData() {
    engine::Log::Info("RemoteConfig Fetching data...");
    auto& services = sdk::IAppServicesSdk::Current();
    // The callbacks hold this, so the object has to outlive both the fetch and the activation.
    services.Fetch(0, [this, &services](bool completed) {
        engine::Log::Info("FetchAsync isCompleted: {}", completed ? "True" : "False");
        services.Activate([this](bool) {
            engine::Log::Info("<color=cyan> FirebaseRemoteConfig remoteConfigFetched </color>");
            // Set before the signal, so that a listener reading values from its handler already
            // finds this half of IsReady true.
            remoteConfigFetched = true;
            OnFetchComplete.Emit();
        });
    });
}

} // namespace Tolvane
