#include "content/Registration.h"
#include "content/lobby/LobbyKit.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Console.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/TextInput.h"
#include "lobby/menu/BotPanel.h"
#include "lobby/menu/DebugControl.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/menu/StartMenu.h"
#include "lobby/menu/UI_SwitchingMode.h"
#include "lobby/shop/ShopButton.h"
#include "ui/theme/UiTheme.h"

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

/// The tier bar's rim: a dimmer gold than its fill, so that a filled bar still shows where it ends.
constexpr glm::vec4 TierRim{0.62f, 0.47f, 0.14f, 1};

/// A round side button with its caption below, as the lobby's menu column shows them.
AnimatedUIButton& SideButton(const std::string& name, engine::Transform& column, float y, const char* icon,
                             const std::string& caption, std::function<void()> onClick) {
    auto& button = Button(name, column, {{0.5f, 1}, {0, y}, {108, 108}}, UiTheme::Secondary, icon, "",
                          std::move(onClick));
    Label("Caption", button.transform(), {{0.5f, 0}, {0, -18}, {150, 30}}, caption, UiTheme::Small,
          UiTheme::Text, true);
    return button;
}

engine::TextInput& Field(const std::string& name, engine::Transform& panel, float y,
                         const std::string& caption, const std::string& text) {
    Label("Caption", panel, {{0, 1}, {16, y}, {110, 40}, {0, 1}}, caption, UiTheme::Small, UiTheme::TextDim);
    auto& box = Panel(name, panel, {{0, 1}, {130, y}, {170, 40}, {0, 1}}, UiTheme::Inset);
    auto& input = box.gameObject().AddComponent<engine::TextInput>();
    auto& label =
        Label("Text", box.transform(), {{0.5f, 0.5f}, {0, 0}, {156, 34}}, "", UiTheme::Small, UiTheme::Text);
    input.textComponent = engine::Ref<engine::UiText>(label);
    input.SetText(text);
    return input;
}

engine::Dropdown& Choice(const std::string& name, engine::Transform& panel, float y, const std::string& title,
                         std::vector<std::string> options) {
    // Captioned like the fields, so each row says what it sets.
    Label("Caption", panel, {{0, 1}, {16, y}, {110, 40}, {0, 1}}, title, UiTheme::Small, UiTheme::TextDim);
    auto& box = Panel(name, panel, {{0, 1}, {130, y}, {170, 40}, {0, 1}}, UiTheme::Secondary);
    auto& dropdown = box.gameObject().AddComponent<engine::Dropdown>();
    auto& caption =
        Label("Text", box.transform(), {{0.5f, 0.5f}, {0, 0}, {156, 34}}, "", UiTheme::Small, UiTheme::Text);
    dropdown.captionText = engine::Ref<engine::UiText>(caption);
    dropdown.options = std::move(options);
    dropdown.fontSize = UiTheme::Small;
    dropdown.RefreshShownValue();
    return dropdown;
}

/// The tester's bot panel and the console that takes the debug commands ride on the debug object, so they
/// show only when the debug console is on.
void BuildDebugTools(StartMenu& menu, engine::GameObject& debug) {
    debug.AddComponent<DebugControl>();
    auto& panel =
        Panel("BotPanel", debug.transform(), {{1, 0.5f}, {-24, 20}, {316, 300}, {1, 0.5f}}, UiTheme::Panel);
    auto& p = panel.transform();
    auto& bot = panel.gameObject().AddComponent<BotPanel>();
    bot.aIBots = {"novice", "average", "expert"};
    bot.inputFieldDays = engine::Ref<engine::TextInput>(Field("Bot.Days", p, -16, "Days", "1;10"));
    bot.inputFieldHeal = engine::Ref<engine::TextInput>(Field("Bot.Heal", p, -64, "Heal", "10"));
    bot.dropdownBotAI = engine::Ref<engine::Dropdown>(Choice("Bot.Profile", p, -112, "Bot", bot.aIBots));
    bot.dropdownBotSpeed =
        engine::Ref<engine::Dropdown>(Choice("Bot.Speed", p, -160, "Speed", {"x1", "x2", "x3", "x4"}));
    Button("Bot.Apply", p, {{0.5f, 0}, {0, 46}, {200, 60}}, UiTheme::Accent, "", "Apply",
           Call(menu, &StartMenu::UpdataBotInfo));
    menu.botPanel = engine::Ref<BotPanel>(bot);
    // Over the top half of the lobby; the button below the panel opens and closes it. Made only when the
    // console is on, as it listens to every line of the log from its making.
    if (!DebugControl::activatedAtLaunch) {
        return;
    }
    engine::Ref<engine::Console> console(engine::Console::Create(debug.transform()));
    Button("Debug.Console", debug.transform(), {{1, 0.5f}, {-24, -166}, {316, 52}, {1, 0.5f}},
           UiTheme::Secondary, "", "Console", [console] {
               if (console) {
                   console->SetOpen(!console->IsOpen());
               }
           });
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

    // The menu column on the left, stacked so that a button not offered yet (the pass before its day)
    // leaves no hole between the others. 37 units between a button and the next leave room for its caption.
    auto& column = Rect("Menu", b, {{0, 1}, {90, -150}, {150, 520}, {0.5f, 1}});
    auto& stack = column.gameObject().AddComponent<engine::LayoutGroup>();
    stack.spacing = {0, 37};
    stack.childAlignment = {0.5f, 0};
    auto& store =
        SideButton("Lobby.Store", column.transform(), 0, "lobby/store", Text("main.lobby.store"), {});
    store.onClick.Connect(Call(*menu.canvasResource, &ResourceMenu::OnButtonShopClicked));
    auto& pass = SideButton("Lobby.Pass", column.transform(), -145, "lobby/pass", Text("main.lobby.pass"),
                            Call(menu, &StartMenu::OnButtonBattlePassClicked));
    menu.imgBattlePass = engine::Ref<engine::GameObject>(pass.gameObject());
    auto& passDot = Panel("PassBadge", pass.transform(), {{1, 1}, {-8, -8}, {26, 26}}, UiTheme::Danger);
    menu.warningBP = engine::Ref<engine::GameObject>(passDot.gameObject());
    // The tier bar beside the pass: the tier number on a medal and the part of the tier filled.
    auto& tierGroup = Rect("TierBar", pass.transform(), {{1, 0.5f}, {24, 0}, {300, 44}, {0, 0.5f}});
    // A gold rim round the groove, so that the bar reads at 0 tokens over a dark night scene as over
    // a bright day: the groove alone is as dark as the night.
    auto& rim = Panel("Rim", tierGroup.transform(), {{0, 0.5f}, {26, 0}, {288, 30}, {0, 0.5f}}, TierRim);
    auto& track = Panel("Track", rim.transform(), {{0.5f, 0.5f}, {0, 0}, {280, 22}}, UiTheme::Inset);
    auto& fill = Panel("Fill", track.transform(), {{0, 0.5f}, {0, 0}, {0, 22}, {0, 0.5f}}, UiTheme::Gold);
    menu.bpProcess =
        engine::Ref<engine::RectTransform>(*fill.gameObject().GetComponent<engine::RectTransform>());
    auto& medal =
        Panel("Medal", tierGroup.transform(), {{0, 0.5f}, {0, 0}, {48, 48}, {0, 0.5f}}, UiTheme::Accent);
    auto& tierNumber = Label("Tier", medal.transform(), {{0.5f, 0.5f}, {0, 0}, {42, 36}}, "1", UiTheme::Body,
                             UiTheme::Text, true);
    menu.textBPTier = engine::Ref<engine::UiText>(tierNumber);
    menu.groupBPProcess = engine::Ref<engine::GameObject>(tierGroup.gameObject());
    auto& soon = Label("ComingSoon", column.transform(), {{0.5f, 1}, {0, -260}, {150, 30}},
                       Text("main.lobby.comingsoon"), UiTheme::Small, UiTheme::TextDim, true);
    menu.textComingSoon = engine::Ref<engine::GameObject>(soon.gameObject());
    SideButton("Lobby.Settings", column.transform(), -290, "lobby/settings", Text("main.lobby.settings"),
               Call(menu, &StartMenu::ButtonSettingsClicked));

    // The mode switch stacked over Play, bottom right: the one hot action of the lobby. Beside Play it
    // would reach under the banner at the foot's middle.
    auto& mode = Button("Lobby.Mode", b, {{1, 0}, {-150, 196}, {240, 88}}, UiTheme::Gold, "lobby/goldrush",
                        Text("main.lobby.goldrush"), Call(menu, &StartMenu::ButtonSwitchToEndlessMode));
    menu.btnSwitchGoldRushMode = engine::Ref<AnimatedUIButton>(mode);
    auto& dot = Panel("NewModeDot", mode.transform(), {{1, 1}, {-6, -6}, {26, 26}}, UiTheme::Danger);
    menu.imgGoldRushNotification = engine::Ref<engine::GameObject>(dot.gameObject());
    auto& normal =
        Button("Lobby.ModeNormal", b, {{1, 0}, {-150, 196}, {240, 88}}, UiTheme::Secondary, "lobby/normal",
               Text("main.lobby.normalmode"), Call(menu, &StartMenu::ButtonSwitchToNormalMode));
    normal.gameObject().SetActive(false);
    menu.btnSwitchNormalMode = engine::Ref<AnimatedUIButton>(normal);
    // Play stands outside the border, which the lobby's entrance scales about the screen's middle: a
    // button moving under the finger between press and release would lose a tap made as soon as it shows.
    auto& play = Button("Lobby.Play", root, {{1, 0}, {-150, 70}, {240, 120}}, UiTheme::Accent, "lobby/play",
                        Text("common.play"), Call(menu, &StartMenu::OnButtonStartClicked));
    menu.btnPlay = engine::Ref<AnimatedUIButton>(play);
    auto& shopBadge = play.gameObject().AddComponent<ShopButton>();
    auto& upgradeDot = Panel("UpgradeBadge", play.transform(), {{1, 1}, {-8, -8}, {28, 28}}, UiTheme::Danger);
    shopBadge.notificationIcon = engine::Ref<engine::GameObject>(upgradeDot.gameObject());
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

    auto& debug = Rect("DebugControl", root, {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    debug.Stretch();
    BuildDebugTools(menu, debug.gameObject());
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
