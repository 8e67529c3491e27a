#include "content/services/ServiceObjects.h"

#include "content/battlepass/BattlePassObjects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "services/ads/IronSourceAdsService.h"
#include "services/analytics/AppsflyerTrackingService.h"
#include "services/analytics/FirebaseTrackingService.h"
#include "services/analytics/FpsRecorder.h"
#include "services/remote/CanvasCheckUpdate.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/tracking/BattleDataProvider.h"
#include "services/tracking/DeviceDataProvider.h"
#include "services/tracking/DeviceTrackingTrigger.h"
#include "services/tracking/GameSessionDataProvider.h"
#include "services/tracking/GameSessionTrackingTrigger.h"
#include "services/tracking/UserProfileDataProvider.h"

namespace content {
namespace {

using namespace Tolvane::Tracking;

void BuildTracking(engine::Transform& root) {
    engine::GameObject::Create("FirebaseTrackingService", root).AddComponent<FirebaseTrackingService>();
    engine::GameObject::Create("AppsflyerTrackingService", root).AddComponent<AppsflyerTrackingService>();

    auto& device = engine::GameObject::Create("DeviceTracking", root);
    auto& deviceProvider = device.AddComponent<DeviceDataProvider>();
    device.AddComponent<DeviceTrackingTrigger>().dataProvider =
        engine::Ref<DeviceDataProvider>(&deviceProvider);

    auto& session = engine::GameObject::Create("GameSessionTracking", root);
    auto& sessionProvider = session.AddComponent<GameSessionDataProvider>();
    session.AddComponent<GameSessionTrackingTrigger>().dataProvider =
        engine::Ref<GameSessionDataProvider>(&sessionProvider);

    engine::GameObject::Create("UserProfileTracking", root).AddComponent<UserProfileDataProvider>();
    auto& fps = engine::GameObject::Create("FpsRecorder", root).AddComponent<Tolvane::FpsRecorder>();
    engine::GameObject::Create("BattleTracking", root).AddComponent<BattleDataProvider>().fpsRecorder =
        engine::Ref<Tolvane::FpsRecorder>(&fps);
}

void BuildRemote(engine::Transform& root) {
    auto& remote = engine::GameObject::Create("FirebaseRemoteConfigManager", root);
    auto& manager = remote.AddComponent<Tolvane::FirebaseRemoteConfigManager>();
    auto& prompt = engine::GameObject::Create("CanvasCheckUpdate", remote.transform());
    auto& update = prompt.AddComponent<Tolvane::CanvasCheckUpdate>();
    auto& canvas = engine::GameObject::Create("Canvas", prompt.transform());
    // The prompt starts hidden; the remote values show it.
    canvas.SetActive(false);
    update._canvas = engine::Ref<engine::GameObject>(&canvas);
    manager._canvasUpdate = engine::Ref<Tolvane::CanvasCheckUpdate>(&update);
}

} // namespace

engine::GameObject& BuildServiceObjects() {
    auto& root = engine::GameObject::Create("Services");
    BuildTracking(root.transform());
    engine::GameObject::Create("IronSourceAdsService", root.transform())
        .AddComponent<Tolvane::Ads::IronSourceAdsService>();
    BuildRemote(root.transform());
    BuildBattlePassManagers(root.transform());
    engine::World::Get().KeepAcrossLoads(root);
    return root;
}

} // namespace content
