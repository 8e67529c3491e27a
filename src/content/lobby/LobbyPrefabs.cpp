#include "content/Registration.h"
#include "content/lobby/LobbyKit.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasGroup.h"
#include "lobby/menu/DebugControl.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/menu/StartMenu.h"
#include "lobby/menu/UI_SwitchingMode.h"
#include "ui/theme/UiTheme.h"

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

/// A round side button with its caption below, as the lobby's menu column shows them.
AnimatedUIButton& SideButton(const std::string& name, engine::Transform& column, float y, const char* icon,
                             const std::string& caption, std::function<void()> onClick) {
    auto& button = Button(name, column, {{0.5f, 1}, {0, y}, {108, 108}}, UiTheme::Secondary, icon, "",
                          std::move(onClick));
    Label("Caption", button.transform(), {{0.5f, 0}, {0, -18}, {150, 30}}, caption, UiTheme::Small,
          UiTheme::Text, true);
    return button;
}

engine::GameObject& BuildStartMenu() {
    auto& canvas = ScreenCanvas("CanvasGameStart", ScreenOrder);
    auto& root = canvas.transform();
    auto& menu = canvas.gameObject().AddComponent<StartMenu>();
    menu.canvasResource = engine::Ref<ResourceMenu>(ResourceBar(root));
    auto& border = Rect("Border", root, {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    border.Stretch();
    menu.border = engine::Ref<engine::RectTransform>(border);
    auto& b = border.transform();

    // The day card, top centre-right, over the 3D view.
    auto& dayCard = Panel("DayCard", b, {{1, 1}, {-24, -18}, {400, 90}, {1, 1}}, UiTheme::Panel);
    auto& day = Label("Day", dayCard.transform(), {{0.5f, 0.5f}, {0, 0}, {370, 64}}, "",
                      UiTheme::Title * 0.8f, UiTheme::Text, true);
    menu.txtCurrentWave = engine::Ref<engine::UiText>(day);
    auto& goldrush = Label("GoldrushTitle", dayCard.transform(), {{0.5f, 0}, {0, -26}, {370, 34}},
                           Text("main.lobby.goldrush"), UiTheme::Body, UiTheme::Gold, true);
    goldrush.gameObject().SetActive(false);
    menu.txtGoldRush = engine::Ref<engine::UiText>(goldrush);
    auto& warning = Rect("BossWarning", dayCard.transform(), {{0.5f, 0}, {0, -26}, {370, 36}});
    Icon("Skull", warning.transform(), {{0, 0.5f}, {40, 0}, {34, 34}}, "lobby/skull");
    Label("Text", warning.transform(), {{0.5f, 0.5f}, {20, 0}, {300, 34}}, Text("main.lobby.bosswarning"),
          UiTheme::Body, UiTheme::Danger, true);
    menu.warningBossContent = engine::Ref<engine::GameObject>(warning.gameObject());

    // The menu column on the left.
    auto& column = Rect("Menu", b, {{0, 1}, {90, -150}, {150, 520}, {0.5f, 1}});
    auto& store =
        SideButton("Lobby.Store", column.transform(), 0, "lobby/store", Text("main.lobby.store"), {});
    store.onClick.Connect(Call(*menu.canvasResource, &ResourceMenu::OnButtonShopClicked));
    auto& pass = SideButton("Lobby.Pass", column.transform(), -145, "lobby/pass", Text("main.lobby.pass"),
                            Call(menu, &StartMenu::OnButtonBattlePassClicked));
    menu.imgBattlePass = engine::Ref<engine::GameObject>(pass.gameObject());
    auto& soon = Label("ComingSoon", column.transform(), {{0.5f, 1}, {0, -260}, {150, 30}},
                       Text("main.lobby.comingsoon"), UiTheme::Small, UiTheme::TextDim, true);
    menu.textComingSoon = engine::Ref<engine::GameObject>(soon.gameObject());
    SideButton("Lobby.Settings", column.transform(), -290, "lobby/settings", Text("main.lobby.settings"),
               Call(menu, &StartMenu::ButtonSettingsClicked));

    // The mode switch and Play, bottom right: the one hot action of the lobby.
    auto& mode = Button("Lobby.Mode", b, {{1, 0}, {-415, 70}, {250, 96}}, UiTheme::Gold, "lobby/goldrush",
                        Text("main.lobby.goldrush"), Call(menu, &StartMenu::ButtonSwitchToEndlessMode));
    menu.btnSwitchGoldRushMode = engine::Ref<AnimatedUIButton>(mode);
    auto& dot = Panel("NewModeDot", mode.transform(), {{1, 1}, {-6, -6}, {26, 26}}, UiTheme::Danger);
    menu.imgGoldRushNotification = engine::Ref<engine::GameObject>(dot.gameObject());
    auto& normal =
        Button("Lobby.ModeNormal", b, {{1, 0}, {-415, 70}, {250, 96}}, UiTheme::Secondary, "lobby/normal",
               Text("main.lobby.normalmode"), Call(menu, &StartMenu::ButtonSwitchToNormalMode));
    normal.gameObject().SetActive(false);
    menu.btnSwitchNormalMode = engine::Ref<AnimatedUIButton>(normal);
    auto& play = Button("Lobby.Play", b, {{1, 0}, {-150, 70}, {240, 120}}, UiTheme::Accent, "lobby/play",
                        Text("common.play"), Call(menu, &StartMenu::OnButtonStartClicked));
    menu.btnPlay = engine::Ref<AnimatedUIButton>(play);
    menu.imgButtonPlay = play.image;
    menu.spriteButtonPlays[0] = play.image->sprite;
    menu.spriteButtonPlays[1] = play.image->sprite;

    // The switch's fade covers everything and takes every touch while it runs.
    auto& fadeObject = Cover("SwitchingMode", root, {0, 0, 0, 0}).gameObject();
    auto& fade = fadeObject.AddComponent<UI_SwitchingMode>();
    fade.imgBG = engine::Ref<engine::UiImage>(*fadeObject.GetComponent<engine::UiImage>());
    fade.imgBG->raycastTarget = false;
    fade.imgBG->SetEnabled(false);
    auto& blocker = Cover("BlockTouch", fadeObject.transform(), {0, 0, 0, 0});
    blocker.gameObject().SetActive(false);
    fade.imgBlockTouch = engine::Ref<engine::GameObject>(blocker.gameObject());
    menu.uiSwitchingMode = engine::Ref<UI_SwitchingMode>(fade);

    engine::GameObject::Create("DebugControl", root).AddComponent<DebugControl>();
    Localize(canvas.gameObject());
    return canvas.gameObject();
}

void RegisterLobbyPrefabs() {
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasGameStart",
                                        []() -> engine::GameObject& { return BuildStartMenu(); });
}

const Registration registration(&RegisterLobbyPrefabs);

} // namespace

} // namespace content::lobby
