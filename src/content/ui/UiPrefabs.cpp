/*
 * Builds the loading screen, the scene mask and the "Interface" object that gathers the screen
 * manager, backdrop, sounds, music and battle HUD, and registers four screens by path. Each
 * builder follows one pattern: create a canvas, hang widgets on it, add the controlling component
 * and store references to the widgets in its fields. BuildInterface calls the HUD's builder
 * directly instead of going through its registered path.
 */
#include "content/ui/UiPrefabs.h"

#include "content/Registration.h"
#include "content/ui/BattleMarksPrefabs.h"
#include "content/ui/EffectPrefabs.h"
#include "content/ui/FeedbackPrefabs.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/UISoundManager.h"
#include "ui/audio/UiClips.h"
#include "ui/effects/UIPostEffectController.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/manager/GameLoading.h"
#include "ui/manager/SceneMask.h"
#include "ui/theme/UiTheme.h"

namespace content::ui {

using namespace Grimhollow;

namespace {

// Sort orders: the HUD over the 3D view, the backdrop over the HUD, screens over the backdrop, the
// loading screen and the scene mask over everything.
constexpr int HudOrder = 10, BackdropOrder = 40, ScreenOrder = 50, LoadingOrder = 100, MaskOrder = 200;
constexpr int SoundSlots = 8; ///< interface sounds at once; more costs a source each

// Takes the name without its extension: "ui_buy" asks for "ui_buy.wav".
engine::Ref<engine::AudioClip> Cue(const char* name) {
    // Cues artgen has not written yet fall back on the one click it has.
    return UiClips::Get(std::string(name) + ".wav", "button_click.wav");
}

// Slots assigned in one chain share a single clip. To give one of them its own sound, take it out
// of the chain, or the others change with it.
void FillCues(UISoundManager& sounds) {
    auto click = Cue("button_click");
    sounds.sAccept = sounds.buttonClick = sounds.equipGunClick = sounds.slotClick = click;
    sounds.sCancle = Cue("ui_cancel");
    sounds.playGame = sounds.playButton = Cue("ui_enter_game");
    sounds.selectGun = sounds.slotSlide = Cue("ui_select_gun");
    sounds.upgrade = Cue("ui_upgrade");
    sounds.coinCount = sounds.goldCount = Cue("ui_coin_count_loop");
    sounds.panelOpen = Cue("ui_panel_open");
    sounds.panelClose = Cue("ui_panel_close");
    sounds.buySoftCClick = sounds.buyHardCClick = Cue("ui_buy");
    sounds.getNewGun = Cue("ui_new_gun");
    sounds.winSound = Cue("ui_win");
    sounds.loseSound = Cue("ui_lose");
    sounds.nextButtonClick = Cue("ui_next");
    sounds.playerDead = Cue("ui_player_dead");
    sounds.luckyWheelSound = Cue("ui_wheel_tick_loop");
}

// The same guarded callback as in ResultPrefab.cpp. Each file has its own copy in an unnamed
// namespace, so a change to one does not reach the other.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    engine::Ref<T> ref(target);
    return [ref, method] {
        if (ref) {
            (ref.Get()->*method)();
        }
    };
}

} // namespace

// The Play button spans y -165 to -55 and so covers both the bar and its percentage. It is
// therefore built inactive, and GameLoading gets references to bar and button to swap them.
engine::GameObject& BuildLoading() {
    auto& canvas = engine::Canvas::Create("CanvasLoading", LoadingOrder);
    auto& root = canvas.transform();
    Cover("Background", root, {0.05f, 0.05f, 0.07f, 1});
    auto& border = Rect("Border", root, {{0.5f, 0.5f}, {0, 0}, {1000, 560}});
    Label("Title", border.transform(), {{0.5f, 0.5f}, {0, 150}, {900, 130}}, "GRIMHOLLOW", 104,
          UiTheme::Accent, true);
    Localize(Label("Tagline", border.transform(), {{0.5f, 0.5f}, {0, 60}, {900, 50}},
                   "Hold the post until dawn", UiTheme::Body, UiTheme::TextDim),
             "loading.tagline");
    auto& track =
        Panel("LoadingBar", border.transform(), {{0.5f, 0.5f}, {0, -90}, {720, 36}}, UiTheme::Inset);
    // Anchor and pivot are on the left edge, so a change of width moves only the right end. The
    // full width is 720 less 4 on either side, 712.
    auto& fill = Panel("Fill", track.transform(), {{0, 0.5f}, {4, 0}, {712, 28}, {0, 0.5f}}, UiTheme::Accent);
    auto& percent = Label("Percent", track.transform(), {{0.5f, 0.5f}, {0, -44}, {200, 36}}, "0%",
                          UiTheme::Body, UiTheme::Text);
    auto& bar = track.gameObject().AddComponent<ProgressBar>();
    bar.mask = engine::Ref<engine::RectTransform>(fill.gameObject().GetComponent<engine::RectTransform>());
    bar.progressText = engine::Ref<engine::UiText>(percent);
    // Added before the Play button, whose callback needs the component to point at.
    auto& loading = canvas.gameObject().AddComponent<GameLoading>();
    auto& play = Button("Loading.Play", border.transform(), {{0.5f, 0.5f}, {0, -110}, {380, 110}},
                        UiTheme::Accent, "play", "PLAY", Call(loading, &GameLoading::OnPlayButtonClicked));
    LocalizeButton(play, "common.play");
    play.gameObject().SetActive(false);
    loading.border = engine::Ref<engine::RectTransform>(border);
    loading.loadingBar = engine::Ref<ProgressBar>(bar);
    loading.playButton = engine::Ref<engine::GameObject>(play.gameObject());
    loading.duration = 2;
    return canvas.gameObject();
}

engine::GameObject& BuildSceneMask() {
    auto& canvas = engine::Canvas::Create("CanvasSceneMask", MaskOrder);
    auto& cover = Cover("Cover", canvas.transform(), {0, 0, 0, 1});
    canvas.gameObject().AddComponent<UiScreen>();
    auto& mask = canvas.gameObject().AddComponent<SceneMask>();
    mask.image = engine::Ref<engine::UiImage>(cover);
    // The cover is opaque black at the highest order, so an active canvas would hide every screen
    // below 200 from the start.
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

// Everything made here ends up under one root, so the interface lives and goes as one object. The
// manager comes first because AddFeedbackScreens needs it.
engine::GameObject& BuildInterface() {
    auto& root = engine::GameObject::Create("Interface");
    auto& manager = root.AddComponent<BattleUiManager>();
    auto& backdropCanvas = engine::Canvas::Create("CanvasBackdrop", BackdropOrder);
    backdropCanvas.transform().SetParent(&root.transform(), false);
    auto& shade = Cover("Backdrop", backdropCanvas.transform(), UiTheme::Backdrop);
    // Starts fully transparent and takes no raycasts; otherwise an invisible sheet at order 40
    // could swallow the clicks meant for the HUD at order 10.
    shade.color.a = 0;
    shade.raycastTarget = false;
    auto& effects = backdropCanvas.gameObject().AddComponent<UIPostEffectController>();
    effects.backdrop = engine::Ref<engine::UiImage>(shade);
    auto& soundObject = engine::GameObject::Create("UISoundManager", root.transform());
    auto& sounds = soundObject.AddComponent<UISoundManager>();
    sounds.audioSource = engine::Ref<engine::AudioSource>(soundObject.AddComponent<engine::AudioSource>());
    // Each slot has a source on its own child object, named "Slot 1" to "Slot 8", in addition to
    // the manager's own source above.
    for (int i = 0; i < SoundSlots; ++i) {
        auto& slot = engine::GameObject::Create("Slot " + std::to_string(i + 1), soundObject.transform());
        sounds.audioSources.emplace_back(slot.AddComponent<engine::AudioSource>());
    }
    FillCues(sounds);
    auto& music = engine::GameObject::Create("MusicManager", root.transform()).AddComponent<MusicManager>();
    // The second name is the fallback. The battle track stands in for the other three and has none
    // itself, so its file is the one that has to exist.
    music.lobbyTracks = {UiClips::Get("music_lobby.wav", "music_battle.wav")};
    music.battleTracks = {UiClips::Get("music_battle.wav")};
    music.bossTracks = {UiClips::Get("music_boss.wav", "music_battle.wav")};
    music.gameOverTracks = {UiClips::Get("music_gameover.wav", "music_battle.wav")};
    AddParticleEffects(root.transform());
    BuildHud().transform().SetParent(&root.transform(), false);
    BuildBuffCanvas().transform().SetParent(&root.transform(), false);
    AddFeedbackScreens(manager, root.transform());
    AddFloatingTexts(root.transform());
    return root;
}

namespace {
// Only the function's address is needed here, so the header's declaration is enough although the
// definition follows below.
const Registration registration(&RegisterUiPrefabs);
}

// Builds nothing itself: each path is tied to a function that makes the screen when it is called.
// The paths are what other code asks for, so changing one means changing its users too.
void RegisterUiPrefabs() {
    auto& world = engine::World::Get();
    world.RegisterPrefab("Prefabs/UI/CanvasLoading", []() -> engine::GameObject& { return BuildLoading(); });
    world.RegisterPrefab("Prefabs/UI/CanvasBattleResult",
                         []() -> engine::GameObject& { return BuildBattleResult(); });
    world.RegisterPrefab("Prefabs/UI/CanvasSceneMask",
                         []() -> engine::GameObject& { return BuildSceneMask(); });
    world.RegisterPrefab("Prefabs/UI/CanvasHud", []() -> engine::GameObject& { return BuildHud(); });
}

} // namespace content::ui
