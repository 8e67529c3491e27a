#include "framework/systems/SystemInstall.h"

#include "data/UserData.h"
#include "data/tables/GameTables.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/bundles/BundleSystem.h"
#include "framework/config/ConfigBatch.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/quality/QualityControlSystem.h"
#include "framework/quality/UniversalRpSystem.h"
#include "framework/resources/ResourceSystem.h"
#include "framework/save/ConfigProperty.h"
#include "framework/save/LocalSaveSystem.h"
#include "framework/systems/Systems.h"
#include "services/ServiceTables.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/DebugLogSystem.h"
#include "services/notifications/LocalNotificationSystem.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"
#include "services/social/SocialSystem.h"
#include "services/tracking/TrackingSystem.h"

namespace Tolvane {

engine::Ref<SystemInstall>& SystemInstall::instance() {
    static engine::Ref<SystemInstall> running;
    return running;
}

void RegisterFrameworkTables() {
    ConfigBatch::RegisterTable<ConfigProperty>("ConfigProperty");
    ConfigBatch::RegisterTable<Localization>("Localization");
}

void SystemInstall::OnCreated() {
    if (instance() && instance().Get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance() = engine::Ref<SystemInstall>(this);
    Grimhollow::UserData::SetDefaultConfig();
    LoadBatches();
    InstallAndSetup();
    engine::World::Get().KeepAcrossLoads(gameObject()); // its whole root goes
}

void SystemInstall::LoadBatches() {
    // Every table class the batches may list, registered in one place before either batch loads.
    RegisterFrameworkTables();
    RegisterServiceTables();
    Grimhollow::RegisterGameTables();
    // The framework's tables first, so that a class listed in both ends with the game's table.
    for (const char* name : {"TolvaneConfigBatch", "TolProjectConfigBatch"}) {
        if (auto batch = ConfigBatch::FromResources(name)) {
            batch->Load();
        } else {
            engine::Log::Error("The configuration batch {} could not be loaded", name);
        }
    }
}

void SystemInstall::InstallAndSetup() {
    // Every constructor runs before the first set-up, so a set-up may take any other service's Instance.
    Systems systems = Systems::Get();
    // The order carries dependencies (the save loads before tracking reads its table), so it is fixed here.
    systems.Install<BundleSystem>()
        .Install<ResourceSystem>()
        .Install<LocalizationSystem>()
        .Install<LocalSaveSystem>()
        .Install<DebugLogSystem>()
        .Install<UniversalRpSystem>()
        .Install<Tracking::TrackingSystem>()
        .Install<Ads::AdsSystem>()
        .Install<QualityControlSystem>()
        .Install<Notification::LocalNotificationSystem>()
        .Install<Social::SocialSystem>()
        .Install<FirebaseSystem>()
        .Install<FirebaseRemoteConfigSystem>();
    systems.Setup();
}

} // namespace Tolvane
