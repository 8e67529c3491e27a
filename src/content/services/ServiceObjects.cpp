/*
 * Assembles the service objects under one root and connects those that need each other. Each
 * dependency is created before its user, because the links are references to components that
 * already exist. The root is kept across scene loads; the update prompt's canvas is created
 * separately and has to be kept on its own. The house ads get their style before the ad adapter is
 * added.
 */
#include "content/services/ServiceObjects.h"

#include "content/battlepass/BattlePassObjects.h"
#include "content/lobby/LobbyKit.h"

#include "data/economy/ResourceDataProvider.h"
#include "data/texts/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "sdk/ads/AdWidgets.h"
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
#include "ui/theme/UiTheme.h"

namespace content {
namespace {

using namespace Tolvane::Tracking;

// Creates the analytics adapters and the data providers as children of root. A trigger shares an
// object with its provider and receives it through dataProvider once AddComponent has returned, so
// the trigger's constructor cannot use it yet.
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
    engine::GameObject::Create("ResourceTracking", root).AddComponent<ResourceDataProvider>();
    // The recorder comes before the battle provider, which takes a reference to it in the next
    // statement.
    auto& fps = engine::GameObject::Create("FpsRecorder", root).AddComponent<Tolvane::FpsRecorder>();
    engine::GameObject::Create("BattleTracking", root).AddComponent<BattleDataProvider>().fpsRecorder =
        engine::Ref<Tolvane::FpsRecorder>(&fps);
}

/// Over the loading screen (order 100), which is still up when the remote values arrive, and every popup.
constexpr int UpdateOrder = 150;

/// The prompt to update: a popup with the game's emblem, a line on why, and one button to the store page.
/// Its canvas starts hidden; the remote values show it.
engine::GameObject& BuildUpdatePrompt(Tolvane::CanvasCheckUpdate& update) {
    using namespace content::ui;
    using Grimhollow::UiTheme;
    auto& canvas = lobby::ScreenCanvas("CanvasCheckUpdate", UpdateOrder);
    // The canvas is not created under the services root, so keeping that root does not cover it.
    // Without this call a scene load would take the popup away while the update component stayed.
    engine::World::Get().KeepAcrossLoads(canvas.gameObject());
    auto& panel =
        lobby::PopupPanel(canvas.transform(), {640, 400}, lobby::Text("popup.update.title")).transform();
    Icon("Emblem", panel, {{0.5f, 1}, {0, -150}, {96, 96}}, "lobby/upgrade");
    Label("Message", panel, {{0.5f, 0.5f}, {0, -40}, {560, 90}}, lobby::Text("popup.update.desc"),
          UiTheme::Body, UiTheme::Text);
    Button("Update.Update", panel, {{0.5f, 0}, {0, 60}, {300, 76}}, UiTheme::Accent, "lobby/play",
           lobby::Text("popup.update.button"),
           lobby::Call(update, &Tolvane::CanvasCheckUpdate::OnBtnUpdateClicked));
    // Comes last, when the title, message and button are already under the canvas.
    lobby::Localize(canvas.gameObject());
    return canvas.gameObject();
}

// Links the chain from the remote-values manager to the update component and on to its canvas. The
// component is added first because the button is bound to it; only then can the finished canvas be
// stored back in _canvas.
void BuildRemote(engine::Transform& root) {
    auto& remote = engine::GameObject::Create("FirebaseRemoteConfigManager", root);
    auto& manager = remote.AddComponent<Tolvane::FirebaseRemoteConfigManager>();
    auto& prompt = engine::GameObject::Create("CanvasCheckUpdate", remote.transform());
    auto& update = prompt.AddComponent<Tolvane::CanvasCheckUpdate>();
    update._canvas = engine::Ref<engine::GameObject>(&BuildUpdatePrompt(update));
    manager._canvasUpdate = engine::Ref<Tolvane::CanvasCheckUpdate>(&update);
}

/// The house ads advertise this game: they take its theme's colours and speak the player's language.
void StyleHouseAds() {
    using Grimhollow::UiTheme;
    sdk::ads::AdStyle style;
    style.panel = UiTheme::Panel;
    style.edge = UiTheme::PanelEdge;
    style.accent = UiTheme::Accent;
    style.text = UiTheme::Text;
    style.textDim = UiTheme::TextDim;
    style.outline = UiTheme::Outline;
    // The lookup runs when a word is asked for, not when the style is set, so texts loaded later
    // are still found. The lambda captures nothing and can outlive this function. An unknown key
    // gives an empty string.
    style.words = [](const std::string& key) {
        const auto& texts = Ultility::Localization::Localization::Instance().DictLocalizationData();
        auto found = texts.find(key);
        return found != texts.end() ? found->second : std::string();
    };
    sdk::ads::SetStyle(std::move(style));
}

} // namespace

// Nothing here looks for an earlier root, so a second call would build a second set of services.
engine::GameObject& BuildServiceObjects() {
    StyleHouseAds();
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
