/*
 * Runs the dependency check of the app services and passes a good result on to the registered
 * listeners. Setup hands the check a callback, which records the end of the check, then readiness,
 * then calls OnFirebaseInit on the listeners. The listener list is static and stands apart from
 * the instance, so listeners can register before a FirebaseSystem exists.
 */
#include "services/remote/FirebaseSystem.h"

#include "engine/core/Log.h"
#include "sdk/appservices/IAppServicesSdk.h"
#include "services/remote/IFirebaseCallback.h"

#include <algorithm>

namespace Tolvane {
namespace {

FirebaseSystem*& Slot() {
    static FirebaseSystem* instance = nullptr;
    return instance;
}

const char* StatusName(sdk::DependencyStatus status) {
    switch (status) {
    case sdk::DependencyStatus::Available:
        return "Available";
    case sdk::DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case sdk::DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case sdk::DependencyStatus::UnavailableOther:
        break;
    }
    return "UnavailableOther";
}

} // namespace

FirebaseSystem::FirebaseSystem() {
    Slot() = this;
}

FirebaseSystem::~FirebaseSystem() {
    if (Slot() == this) {
        Slot() = nullptr;
    }
    Callbacks().clear();
}

FirebaseSystem* FirebaseSystem::Instance() {
    return Slot();
}

std::vector<IFirebaseCallback*>& FirebaseSystem::Callbacks() {
    static std::vector<IFirebaseCallback*> callbacks;
    return callbacks;
}

void FirebaseSystem::RegisterCallback(IFirebaseCallback& callback) {
    Callbacks().push_back(&callback);
}

void FirebaseSystem::UnregisterCallback(IFirebaseCallback& callback) {
    std::erase(Callbacks(), &callback);
}

void FirebaseSystem::Setup() {
    sdk::IAppServicesSdk::Current().CheckAndFixDependencies([this](sdk::DependencyStatus status) {
        finished_ = true;
        if (status != sdk::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all Firebase dependencies: {}", StatusName(status));
            return;
        }
        // Set before the calls, so a listener that asks IsReady from OnFirebaseInit gets true.
        ready_ = true;
        // The loop runs over a copy, because a listener that registers another one would otherwise
        // grow the vector being walked and invalidate its iterators.
        std::vector<IFirebaseCallback*> listeners = Callbacks();
        Callbacks().clear();
        for (IFirebaseCallback* listener : listeners) {
            listener->OnFirebaseInit();
        }
    });
}

} // namespace Tolvane
