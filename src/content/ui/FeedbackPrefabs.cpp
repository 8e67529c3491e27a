/*
 * Builds the feedback popups (settings, revive, pause), the tutorial, the no-connection notice and
 * the kill streak out of the kit's labels, panels and buttons. A builder adds the menu component
 * to its canvas first, then creates the widgets and stores Refs to them in the menu's fields;
 * clicks travel back through callbacks made by Call. The settings, revive and pause canvases are
 * registered as prefabs by path, while the tutorial, the notice and the kill streak are built
 * directly under a parent the caller passes. The canvases are returned inactive, so showing one is
 * a separate step.
 */
#include "content/ui/FeedbackPrefabs.h"

#include "content/Registration.h"
#include "content/ui/UiKit.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "sdk/ads/HouseBanner.h"
#include "ui/anim/UIAnimPoping.h"
#include "ui/anim/UIEffect.h"
#include "ui/bindings/BindText.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/hud/UIKillStreak.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/pause/GamePausedMenu.h"
#include "ui/revive/GameResurrectMenu.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/settings/ToggleAudio.h"
#include "ui/theme/UiTheme.h"
#include "ui/tutorial/TutorialMenu.h"

namespace content::ui {

using namespace Grimhollow;
using Ultility::Localization::LocalizationText;

namespace {

// Over the result screen (50) and the backdrop, under the loading screen and the scene mask; the
// tutorial sits between the HUD and the backdrop so the HUD's buttons stay visible through it.
constexpr int PopupOrder = 60, NoticeOrder = 90, TutorialOrder = 20;
constexpr int PopupsPerKind = 3; ///< headshot and multi-kill popups at once; more costs a label each

// Wraps a member function as a click callback. The callback holds a Ref, not a reference, and
// tests it at the click, so a click does nothing once the Ref reads empty. T is deduced from both
// arguments and must agree: a method inherited from a base class has the base as its class and
// will not compile with a derived target.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    engine::Ref<T> ref(target);
    return [ref, method] {
        if (ref) {
            (ref.Get()->*method)();
        }
    };
}

// The component's object must already have a RectTransform, because the result is dereferenced
// without a check. The callers here pass images and labels that were created with a Place, hence
// with a rectangle.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.gameObject().GetComponent<engine::RectTransform>();
}

// Anchor and pivot are both the panel's top right corner, so the 72 unit square lies between 14
// and 86 units in from the right and top edges whatever the panel's size. The button is returned
// so that a caller can adjust it, as the settings do to silence its click.
AnimatedUIButton& CloseButton(const std::string& name, engine::Transform& panel,
                              std::function<void()> onClick) {
    auto& close = Button(name, panel, {{1, 1}, {-14, -14}, {72, 72}, {1, 1}}, UiTheme::Secondary, "close", "",
                         std::move(onClick));
    return close;
}

// A coloured rectangle with no sprite set. The slider's parts use it, and two of them pass an
// empty Place because their rectangles are set afterwards.
engine::UiImage& Plain(const std::string& name, engine::Transform& parent, Place place, glm::vec4 colour) {
    auto& image = Rect(name, parent, place).gameObject().AddComponent<engine::UiImage>();
    image.color = colour;
    return image;
}

/// A thin track, its accent fill and a knob; plain rectangles, which keep any height.
engine::Slider& BuildSlider(engine::Transform& parent, Place place, float min, float max) {
    // The track carries the Slider and is its target graphic. Fill and handle give up raycasts, so
    // a press on the knob lands on the track beneath it and reaches the same component.
    auto& track = Plain("SensitivitySlider", parent, place, UiTheme::Inset);
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.wholeNumbers = true;
    auto& fill = Plain("Fill", track.transform(), {}, UiTheme::Accent);
    fill.raycastTarget = false;
    RectOf(fill).Stretch(); // the slider moves the fill's right anchor to the value
    slider.fillRect = engine::Ref<engine::RectTransform>(RectOf(fill));
    auto& handle = Plain("Handle", track.transform(), {}, UiTheme::Text);
    handle.raycastTarget = false;
    // With the anchors spanning the track, the height here is added to the track's own: a 22 unit
    // track gets a 48 unit knob and the pause menu's 28 unit track a 54 unit one. The width, 28,
    // is the knob's full width.
    RectOf(handle).sizeDelta = {28, 26}; // over the track's height, which the slider's anchors span
    slider.handleRect = engine::Ref<engine::RectTransform>(RectOf(handle));
    slider.targetGraphic = engine::Ref<engine::Graphic>(track);
    // A starting position in mid-range, 5 for a 0 to 10 slider, set without notifying so that
    // building the screen does not count as the player changing a setting.
    slider.SetValueWithoutNotify((min + max) / 2);
    return slider;
}

// The question is a page of its own under the canvas root, beside the "Paused" page and not inside
// it. Hiding the paused page therefore leaves it alone, and it stays centred in the window where
// the paused page is moved down for the banner.
void BuildConfirm(GamePausedMenu& menu, engine::Transform& root) {
    auto& page = Rect("ConfirmExit", root, {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    auto& box = Panel("Box", page.transform(), {{0.5f, 0.5f}, {0, 0}, {680, 340}}, UiTheme::Panel);
    auto& question = Label("Question", box.transform(), {{0.5f, 0.5f}, {0, 60}, {600, 130}},
                           "Leave the battle? This day's progress is lost.", UiTheme::Heading, UiTheme::Text);
    Localize(question, "pause.confirm");
    // The two centres are 300 units apart and the buttons 260 wide, which leaves 40 units between
    // leaving and staying. Widening either button eats into that gap.
    auto& leave = Button("Pause.Exit", box.transform(), {{0.5f, 0.5f}, {-150, -90}, {260, 90}},
                         UiTheme::Danger, "home", "LEAVE", Call(menu, &GamePausedMenu::OnExitButtonClicked));
    LocalizeButton(leave, "pause.exit");
    leave.playSound = false; // leaving plays its own cue
    auto& stay = Button("Pause.Stay", box.transform(), {{0.5f, 0.5f}, {150, -90}, {260, 90}}, UiTheme::Accent,
                        "play", "STAY", Call(menu, &GamePausedMenu::OnButtonClosedConfirmScreenClicked));
    LocalizeButton(stay, "pause.stay");
    menu.confirmExitScreen = engine::Ref<engine::GameObject>(page.gameObject());
    menu.confirmBorder = engine::Ref<engine::RectTransform>(RectOf(box));
    // Hidden separately from the canvas, so that activating the pause canvas does not bring the
    // question up with it.
    page.gameObject().SetActive(false);
}

// The rectangles of one tutorial page, handed from Page to BuildTutorial, which turns them into
// the menu's Refs. The pointers own nothing: the scene objects do, and the struct is gone once the
// tutorial is built.
struct TutorialPage {
    engine::RectTransform* page;
    engine::RectTransform* background;
    engine::RectTransform* text;
};

// Nests the text in the background and the background in the page. textPlace is thus relative to
// the panel, panelAt to the middle of the window's top edge, and whatever moves the panel carries
// the text along.
TutorialPage Page(const std::string& name, engine::Transform& parent, const char* key,
                  const std::string& text, Place textPlace, glm::vec2 panelSize, glm::vec2 panelAt) {
    // The page spans the window and the prompt hangs from its top, under the status bar at any shape.
    auto& page = Rect(name, parent, {});
    page.Stretch();
    auto& background = Panel("Background", page.transform(), {{0.5f, 1}, panelAt, panelSize}, UiTheme::Panel);
    background.color.a = 0.9f;
    background.raycastTarget = false; // drags and the prompted button go through
    auto& label =
        Label("Text", background.transform(), textPlace, text, UiTheme::Heading, UiTheme::Text, true);
    Localize(label, key);
    return {&page, &RectOf(background), &RectOf(label)};
}

// The ring is centred on its parent, a small marker rectangle, so moving the marker moves the
// ring. It ignores raycasts because it lies over the button the player is being asked to tap.
engine::RectTransform& Highlight(const std::string& name, engine::Transform& parent, glm::vec2 size) {
    auto& frame = Icon(name, parent, {{0.5f, 0.5f}, {0, 0}, size}, "ring", UiTheme::Gold);
    frame.raycastTarget = false;
    return RectOf(frame);
}

/// A weapon slot is a rounded box, so its mark is a rounded frame just outside it, not a ring.
engine::RectTransform& FrameHighlight(const std::string& name, engine::Transform& parent, glm::vec2 size) {
    // Sliced drawing keeps the sprite's corners at their own size and stretches the parts between,
    // so the frame's rounding survives a box that is wider than it is tall.
    auto& frame =
        Rect(name, parent, {{0.5f, 0.5f}, {0, 0}, size}).gameObject().AddComponent<engine::UiImage>();
    frame.sprite = UiTheme::RoundedFrame();
    frame.type = engine::UiImage::Type::Sliced;
    frame.color = UiTheme::Gold;
    frame.raycastTarget = false;
    return RectOf(frame);
}

// The pointing hand, placed by an offset from its parent's centre. Like the marks, it lets the
// pointer through to what lies under it.
engine::RectTransform& Hand(engine::Transform& parent, glm::vec2 at) {
    auto& hand = Icon("Hand", parent, {{0.5f, 0.5f}, at, {96, 96}}, "hand");
    hand.raycastTarget = false;
    return RectOf(hand);
}

// Builds the aim, shoot and switch pages on one canvas and fills the TutorialMenu's fields for
// each: page, background and text, plus the marker, highlight or hand that the page has.
engine::GameObject& BuildTutorial(engine::Transform& parent) {
    auto& canvas = engine::Canvas::Create("CanvasTutorial", TutorialOrder);
    canvas.transform().SetParent(&parent, false);
    auto& root = canvas.transform();
    auto& menu = canvas.gameObject().AddComponent<TutorialMenu>();
    // The text swells to 1.12 of its box and back: the swollen text stays inside the panel, and the panel
    // inside a 4:3 window, the narrowest in reference units.
    Place text{{0.5f, 0.5f}, {0, 0}, {900, 90}};
    // Swollen to 1.12, the 900 by 90 text measures 1008 by 100.8, just inside this 1040 by 110
    // panel. A larger text box or a stronger swell needs a larger panel on the three pages alike.
    TutorialPage aim =
        Page("Aim", root, "tutorial.aim", "Drag to look around (mouse: hold the left button and drag)", text,
             {1040, 110}, {0, -190});
    menu.aimTutorial = engine::Ref<engine::GameObject>(aim.page->gameObject());
    menu.aimBackground = engine::Ref<engine::RectTransform>(*aim.background);
    menu.aimText = engine::Ref<engine::RectTransform>(*aim.text);
    // The arrows are not stored in the menu; the hand beside them is what it receives as dragIcon.
    auto& swipe =
        Icon("Swipe", aim.page->transform(), {{0.5f, 0.5f}, {0, 0}, {140, 140}}, "swap", UiTheme::Gold);
    swipe.raycastTarget = false;
    menu.dragIcon = engine::Ref<engine::RectTransform>(Hand(aim.page->transform(), {250, -60}));

    TutorialPage shoot = Page("Shoot", root, "tutorial.shoot",
                              "Tap the marked button to shoot (Space or the right mouse button)", text,
                              {1040, 110}, {0, -190});
    menu.shootTutorial = engine::Ref<engine::GameObject>(shoot.page->gameObject());
    menu.shootBackground = engine::Ref<engine::RectTransform>(*shoot.background);
    menu.shootText = engine::Ref<engine::RectTransform>(*shoot.text);
    // An empty rectangle that stands for the shoot button's position. The ring is its child and
    // follows it, but the hand below is a child of the page, so moving this marker does not carry
    // the hand.
    auto& shootPos = Rect("ShootButtonPos", shoot.page->transform(), {{0.5f, 0.5f}, {0, 0}, {10, 10}});
    menu.shootButtonPos = engine::Ref<engine::RectTransform>(shootPos);
    menu.shootHighlight =
        engine::Ref<engine::RectTransform>(Highlight("Highlight", shootPos.transform(), {230, 230}));
    menu.tapIcon = engine::Ref<engine::RectTransform>(Hand(shoot.page->transform(), {0, 0}));

    TutorialPage change =
        Page("Switch", root, "tutorial.switch", "Tap the marked weapon slot to switch (keys 1 to 4)", text,
             {1040, 110}, {0, -190});
    menu.switchTutorial = engine::Ref<engine::GameObject>(change.page->gameObject());
    menu.switchBackground = engine::Ref<engine::RectTransform>(*change.background);
    menu.switchText = engine::Ref<engine::RectTransform>(*change.text);
    // The same kind of marker for the weapon slot, with a frame in place of the ring and no hand.
    auto& gunPos = Rect("GunButtonPos", change.page->transform(), {{0.5f, 0.5f}, {0, 0}, {10, 10}});
    menu.gunButtonPos = engine::Ref<engine::RectTransform>(gunPos);
    menu.switchHighlight =
        engine::Ref<engine::RectTransform>(FrameHighlight("Highlight", gunPos.transform(), {126, 102}));
    // The list copies the structs, but the copies point at the same pages. Pages are switched off
    // one by one as well as the canvas, so activating the canvas alone shows no prompt and a
    // single page can then be chosen.
    for (const TutorialPage& page : {aim, shoot, change}) {
        page.page->gameObject().SetActive(false);
    }
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

// At order 90 the notice lies over the popups at 60, so it can appear on top of the revive screen,
// whose button carries the video icon.
engine::GameObject& BuildNoInternet(engine::Transform& parent) {
    auto& canvas = engine::Canvas::Create("CanvasNoInternet", NoticeOrder);
    canvas.transform().SetParent(&parent, false);
    auto& shade = Cover("Shade", canvas.transform(), UiTheme::Backdrop);
    (void)shade;
    auto& box = Panel("Box", canvas.transform(), {{0.5f, 0.5f}, {0, 0}, {660, 320}}, UiTheme::Panel);
    auto& pop = box.gameObject().AddComponent<UI::UIAnimPoping>();
    // The animation gets the box and not the canvas, so the shade behind it is not part of the
    // pop.
    pop._rect = engine::Ref<engine::Transform>(box.transform());
    // Shifted 20 left to clear the close button: the message ends 230 right of the box's centre
    // and the button begins at 244. The two overlap in height, so a wider message would run under
    // the button.
    auto& text = Label("Message", box.transform(), {{0.5f, 0.5f}, {-20, 20}, {500, 130}},
                       "No connection. Videos need the internet.", UiTheme::Heading, UiTheme::Text);
    Localize(text, "noti.nointernet");
    // The buttons are children of the notice, so they cannot outlive the object they close.
    engine::GameObject* notice = &canvas.gameObject();
    // Both buttons get a copy of this callback. It hides the notice instead of destroying it, so
    // the Ref kept by the BattleUiManager can show it again.
    auto hide = [notice] { notice->SetActive(false); };
    CloseButton("NoInternet.Close", box.transform(), hide);
    auto& ok = Button("NoInternet.Ok", box.transform(), {{0.5f, 0.5f}, {0, -80}, {260, 84}}, UiTheme::Accent,
                      "", "CLOSE", hide);
    LocalizeButton(ok, "common.close");
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

// Returns the label it was given, so a Label call can be wrapped in place and its result still
// used.
engine::UiText& Outlined(engine::UiText& text) {
    text.outlineWidth = UiTheme::OutlineWidth;
    return text;
}

/// A row of the settings: its name on the left, a mute switch and a 0 to 10 slider bound to one level.
void AudioRow(engine::Transform& parent, float y, const char* key, const char* text, const std::string& name,
              ToggleAudio::AudioType type) {
    // Everything hangs from the row's left edge: the name takes 0 to 220, the switch 230 to 314
    // and the slider 340 to 680 of the row's 700 units.
    auto& row = Rect(name, parent, {{0.5f, 0.5f}, {0, y}, {700, 80}});
    auto& label = Label("Label", row.transform(), {{0, 0.5f}, {0, 0}, {220, 60}, {0, 0.5f}}, text,
                        UiTheme::Body, UiTheme::TextDim);
    label.alignH = engine::TextAlignH::Left;
    Localize(label, key);
    // Added before the switch is made, because the switch's callback binds to it.
    auto& control = row.gameObject().AddComponent<ToggleAudio>();
    control.audioType = type;
    auto& toggle = Button("Settings." + name, row.transform(), {{0, 0.5f}, {230, 0}, {84, 72}, {0, 0.5f}},
                          UiTheme::Secondary, "", "", Call(control, &ToggleAudio::OnToggle));
    // The two icons are stacked on the same spot and both are handed over; choosing which one
    // shows is left to the ToggleAudio.
    control.onSwitch = engine::Ref<engine::GameObject>(
        Icon("On", toggle.transform(), {{0.5f, 0.5f}, {0, 0}, {48, 48}}, "speaker").gameObject());
    control.offSwitch = engine::Ref<engine::GameObject>(
        Icon("Off", toggle.transform(), {{0.5f, 0.5f}, {0, 0}, {48, 48}}, "mute", UiTheme::TextDim)
            .gameObject());
    control.audioSlider = engine::Ref<engine::Slider>(
        BuildSlider(row.transform(), {{0, 0.5f}, {340, 0}, {340, 22}, {0, 0.5f}}, 0, 10));
}

} // namespace

// Lays out four rows in one panel: language, look sensitivity, music and sound. The SettingsMenu
// is on the canvas before the close button is made, since that button calls it.
engine::GameObject& BuildSettings() {
    auto& canvas = engine::Canvas::Create("CanvasSettings", PopupOrder);
    auto& root = canvas.transform();
    // The lobby's street stays alive behind the settings; the shade keeps what walks there from showing
    // around the panel and competing with its rows.
    Cover("Shade", root, UiTheme::Backdrop);
    auto& menu = canvas.gameObject().AddComponent<SettingsMenu>();
    auto& border = Panel("Border", root, {{0.5f, 0.5f}, {0, 0}, {820, 480}}, UiTheme::Panel);
    menu.border = engine::Ref<engine::RectTransform>(RectOf(border));
    auto& top = border.transform();
    auto& title = Label("Title", top, {{0.5f, 1}, {0, -56}, {560, 70}}, "SETTINGS", UiTheme::Title,
                        UiTheme::Text, true);
    Localize(title, "settings.title");
    // Closing plays its own cue, the cancel one.
    CloseButton("Settings.Close", top, Call(menu, &SettingsMenu::Close)).playSound = false;
    // The name fills 0 to 220, the left arrow 230 to 302, the shown language 310 to 620 and the
    // right arrow, anchored at the other edge, 628 to 700. Eight units separate the language from
    // either arrow, so it has no room to widen.
    auto& language = Rect("Language", top, {{0.5f, 0.5f}, {0, 100}, {700, 80}});
    auto& name = Label("Label", language.transform(), {{0, 0.5f}, {0, 0}, {220, 60}, {0, 0.5f}}, "LANGUAGE",
                       UiTheme::Body, UiTheme::TextDim);
    name.alignH = engine::TextAlignH::Left;
    Localize(name, "settings.language");
    auto& left = Button("Settings.LangLeft", language.transform(), {{0, 0.5f}, {230, 0}, {72, 72}, {0, 0.5f}},
                        UiTheme::Secondary, "left", "");
    // The language arrows are made without a callback, unlike the close button. The menu gets Refs
    // to the buttons themselves and the wiring is left to it.
    menu._btnLangLeft = engine::Ref<engine::Button>(left);
    auto& shown = Label("Shown", language.transform(), {{0, 0.5f}, {310, 0}, {310, 64}, {0, 0.5f}}, "ENGLISH",
                        UiTheme::Heading, UiTheme::Text);
    shown.wrap = false;
    menu._txtLangChanged = engine::Ref<engine::UiText>(shown);
    auto& right = Button("Settings.LangRight", language.transform(), {{1, 0.5f}, {0, 0}, {72, 72}, {1, 0.5f}},
                         UiTheme::Secondary, "right", "");
    menu._btnLangRight = engine::Ref<engine::Button>(right);
    auto& look = Rect("Sensitivity", top, {{0.5f, 0.5f}, {0, 15}, {700, 80}});
    auto& lookName = Label("Label", look.transform(), {{0, 0.5f}, {0, 0}, {320, 60}, {0, 0.5f}},
                           "LOOK SENSITIVITY", UiTheme::Body, UiTheme::TextDim);
    lookName.alignH = engine::TextAlignH::Left;
    Localize(lookName, "pause.sensitivity");
    // The range starts at 1, so the slider cannot bring the look sensitivity to zero, while the
    // audio rows go down to 0. It begins at 340, in line with theirs, and the switch's place goes
    // to the longer name.
    menu.sensitivitySlider = engine::Ref<engine::Slider>(
        BuildSlider(look.transform(), {{0, 0.5f}, {340, 0}, {340, 22}, {0, 0.5f}}, 1, 10));
    // Rows are 80 tall and their centres lie at 100, 15, -70 and -160, so 5 to 10 units separate
    // them. The last ends 40 above the bottom of the 480 unit panel, too little for a fifth row at
    // this height.
    AudioRow(top, -70, "settings.music", "MUSIC", "Music", ToggleAudio::AudioType::Music);
    AudioRow(top, -160, "settings.sound", "SOUND", "Sound", ToggleAudio::AudioType::SFX);
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

// The revive offer: a countdown in a ring, the revives left, and the buttons to accept or decline.
// The GameResurrectMenu receives the countdown label and the localised line, and answers the
// clicks.
engine::GameObject& BuildResurrect() {
    auto& canvas = engine::Canvas::Create("CanvasResurrection", PopupOrder);
    auto& root = canvas.transform();
    Cover("Shade", root, UiTheme::Backdrop);
    auto& menu = canvas.gameObject().AddComponent<GameResurrectMenu>();
    auto& border = Panel("Border", root, {{0.5f, 0.5f}, {0, 0}, {720, 470}}, UiTheme::Panel);
    menu.border = engine::Ref<engine::RectTransform>(RectOf(border));
    auto& top = border.transform();
    auto& title =
        Label("Title", top, {{0.5f, 1}, {0, -60}, {560, 80}}, "REVIVE?", UiTheme::Title, UiTheme::Text, true);
    Localize(title, "revive.title");
    // Ring, count of revives and buttons keep a gap apiece, so the breathing Revive button never
    // touches the line above it.
    auto& ring = Icon("Ring", top, {{0.5f, 0.5f}, {0, 50}, {150, 150}}, "circle", UiTheme::Accent);
    // A child of the ring, so the number pops together with it. The "5" is a starting text.
    menu._txtCount =
        engine::Ref<engine::UiText>(Label("Count", ring.transform(), {{0.5f, 0.5f}, {0, 0}, {120, 110}}, "5",
                                          UiTheme::Title, UiTheme::Text, true));
    // The text has a {0} for the number of revives, so the menu keeps the LocalizationText that
    // Localize returns, not the bare label.
    auto& left = Label("RevivesLeft", top, {{0.5f, 0.5f}, {0, -55}, {620, 50}}, "{0} revives left today",
                       UiTheme::Body, UiTheme::TextDim);
    menu._localizedResurrect = engine::Ref<LocalizationText>(Localize(left, "revive.left", true));
    // Anchored by its bottom edge, the button grows upwards as it scales. Its top is 105 below the
    // panel's centre and the line above ends at 80 below, so it may grow by 25 units, a quarter of
    // its height, before they touch.
    auto& yes = Button("Revive.Yes", top, {{0.5f, 0}, {-135, 30}, {330, 100}, {0.5f, 0}}, UiTheme::Accent,
                       "video", "REVIVE", Call(menu, &GameResurrectMenu::OnYes));
    LocalizeButton(yes, "revive.yes");
    // The one action that keeps the battle going breathes, so the eye finds it under the countdown.
    auto& breathe = yes.gameObject().AddComponent<UIEffect>();
    breathe.effectType = UIEffect::EffectType::Scale;
    breathe.speed = 1.4f;
    auto& pop = ring.gameObject().AddComponent<UI::UIAnimPoping>();
    pop._rect = engine::Ref<engine::Transform>(ring.transform());
    // Standing 38 up at 84 tall, it has its middle at 80, the same as the Revive button at 30 up
    // and 100 tall. Changing one height means changing that button's offset to keep them level.
    auto& no = Button("Revive.No", top, {{0.5f, 0}, {175, 38}, {230, 84}, {0.5f, 0}}, UiTheme::Secondary, "",
                      "NO THANKS", Call(menu, &GameResurrectMenu::OnNo));
    LocalizeButton(no, "revive.no");
    // Closing counts as declining: it runs the same method as the "no" button.
    CloseButton("Revive.Close", top, Call(menu, &GameResurrectMenu::OnNo));
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

// The pause screen: two pages on one canvas, the paused panel and the exit question, both driven
// by one GamePausedMenu.
engine::GameObject& BuildGamePaused() {
    auto& canvas = engine::Canvas::Create("CanvasGamePaused", PopupOrder);
    auto& root = canvas.transform();
    auto& menu = canvas.gameObject().AddComponent<GamePausedMenu>();
    // Short enough to fit a 21:9 window, whose height is the smallest in reference units, under the
    // banner's strip at the top: centred in the height the banner leaves. The page is moved, not the
    // panel, whose drop-in animation ends at its own rest.
    auto& page = Rect("Paused", root, {{0.5f, 0.5f}, {0, -sdk::HouseBanner::Height / 2}, {1280, 720}});
    menu.pausedScreen = engine::Ref<engine::GameObject>(page.gameObject());
    auto& border = Panel("Border", page.transform(), {{0.5f, 0.5f}, {0, 0}, {780, 520}}, UiTheme::Panel);
    menu.border = engine::Ref<engine::RectTransform>(RectOf(border));
    auto& top = border.transform();
    // Measured down from the panel's top, the caption takes 10 to 62, the day 68 to 132, the kills
    // 136 to 180, the sensitivity label 193 to 223, the slider's knob 227 to 281, Resume 300 to
    // 390 and the lower buttons 410 to 494 of 520. The gaps are as small as 4 units, so a taller
    // row means moving its neighbours.
    auto& paused =
        Label("Paused", top, {{0.5f, 1}, {0, -36}, {600, 52}}, "PAUSED", UiTheme::Heading, UiTheme::Accent);
    Localize(paused, "pause.title");
    auto& wave = Outlined(
        Label("WaveName", top, {{0.5f, 1}, {0, -100}, {600, 64}}, "Day 1", UiTheme::Title, UiTheme::Text));
    menu.waveNameText = engine::Ref<engine::UiText>(wave);
    // The menu holds this component as well as the plain label it belongs to. It starts disabled,
    // which leaves it to the menu whether the localised text or a direct one names the day.
    auto& goldrush = Localize(wave, "common.wavename", true);
    goldrush.SetEnabled(false);
    menu._localizedWave = engine::Ref<LocalizationText>(goldrush);
    auto& sense = Label("SensitivityLabel", top, {{0.5f, 1}, {0, -208}, {600, 30}}, "LOOK SENSITIVITY",
                        UiTheme::Body, UiTheme::TextDim);
    Localize(sense, "pause.sensitivity");
    menu.sensitivitySlider =
        engine::Ref<engine::Slider>(BuildSlider(top, {{0.5f, 1}, {0, -254}, {560, 28}}, 1, 10));
    auto& resume = Button("Pause.Resume", top, {{0.5f, 0}, {0, 130}, {420, 90}, {0.5f, 0}}, UiTheme::Accent,
                          "play", "RESUME", Call(menu, &GamePausedMenu::OnResumeButtonClicked));
    LocalizeButton(resume, "pause.resume");
    auto& retry =
        Button("Pause.Retry", top, {{0.5f, 0}, {-140, 26}, {260, 84}, {0.5f, 0}}, UiTheme::Secondary, "retry",
               "RETRY", Call(menu, &GamePausedMenu::OnRetryButtonClicked));
    LocalizeButton(retry, "pause.retry");
    auto& home = Button("Pause.Home", top, {{0.5f, 0}, {140, 26}, {260, 84}, {0.5f, 0}}, UiTheme::Secondary,
                        "home", "LOBBY", Call(menu, &GamePausedMenu::OnButtonHomeClicked));
    LocalizeButton(home, "pause.home");
    menu.homeButton = engine::Ref<AnimatedUIButton>(home);
    // The corner button resumes the battle, the same as the Resume button, so closing the panel
    // does not leave the game paused behind it.
    CloseButton("Pause.Close", top, Call(menu, &GamePausedMenu::OnResumeButtonClicked));
    // The pause bindings sit on this canvas, so they belong to the popup and not to the HUD's own
    // set of keys.
    canvas.gameObject().AddComponent<HudKeys>().bindings = HudKeys::PauseBindings;
    auto& wallet = Panel("Wallet", top, {{0, 1}, {20, -20}, {200, 56}, {0, 1}}, UiTheme::Inset);
    Icon("Coin", wallet.transform(), {{0, 0.5f}, {30, 0}, {38, 38}}, "coin");
    auto& gold = Label("Gold", wallet.transform(), {{0.5f, 0.5f}, {20, 0}, {130, 46}}, "0", UiTheme::Body,
                       UiTheme::Gold);
    // Ties the label to the "Gold" value by key; the "0" it was made with is what shows until the
    // binding writes.
    auto& goldBinding = gold.gameObject().AddComponent<BindTextWithUserData>();
    goldBinding.key = "Gold";
    goldBinding.text = engine::Ref<engine::UiText>(gold);
    // The wave's kills get a row of their own under the day, named: the HUD's skull counts the zombies
    // left, this row the ones killed.
    auto& kills = Panel("KillsRow", top, {{0.5f, 1}, {0, -158}, {300, 44}}, UiTheme::Inset);
    auto& caption = Label("Caption", kills.transform(), {{0, 0.5f}, {14, 0}, {150, 34}, {0, 0.5f}}, "KILLS",
                          UiTheme::Small, UiTheme::TextDim);
    caption.alignH = engine::TextAlignH::Left;
    Localize(caption, "pause.kills");
    auto& progress = Label("Kills", kills.transform(), {{1, 0.5f}, {-14, 0}, {120, 40}, {1, 0.5f}}, "",
                           UiTheme::Body, UiTheme::Text);
    progress.alignH = engine::TextAlignH::Right;
    // The order of Keys decides the placeholders: the first fills {0} and the second {1}, so 12
    // kills in a wave of 40 read "12 / 40". Swapping the keys would swap the numbers.
    auto& progressBinding = progress.gameObject().AddComponent<BindText>();
    progressBinding.Template = "{0} / {1}";
    progressBinding.Keys = {"ZombieKilledInWave", "ZombiesInWave"};
    progressBinding.text = engine::Ref<engine::UiText>(progress);
    // Takes the canvas root, not the panel, and the same menu, whose methods its two buttons call.
    BuildConfirm(menu, root);
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

// Creates the kill feedback manager and builds the tutorial and the notice straight away, both
// inactive, leaving Refs to them in the BattleUiManager. Unlike the registered popups, they exist
// from the moment the interface is put together.
void AddFeedbackScreens(BattleUiManager& ui, engine::Transform& root) {
    engine::GameObject::Create("KillFeedbackManager", root).AddComponent<KillFeedbackManager>();
    ui.tutorialMenu = engine::Ref<engine::GameObject>(BuildTutorial(root));
    ui.notiNoInternet = engine::Ref<engine::GameObject>(BuildNoInternet(root));
}

// Builds the streak counter at the left edge and the pools of popups over the middle. The popups
// and their destination are children of the HUD root, not of the returned group, so moving or
// hiding the group does not affect them.
engine::RectTransform& AddKillStreak(engine::Transform& hudRoot) {
    // In from the left edge by more than the radar's arrows reach, which a 21:9 window leaves no room
    // to slide past it.
    auto& group = Rect("KillStreak", hudRoot, {{0, 0.5f}, {96, 120}, {360, 120}, {0, 0.5f}});
    auto& view = group.gameObject().AddComponent<UIKillStreak>();
    // Pivoted on its right edge at 98, the number fills 0 to 98 and the title starts at 110, a
    // fixed gap of 12 units.
    auto& count = Outlined(Label("Count", group.transform(), {{0, 0.5f}, {98, 0}, {98, 100}, {1, 0.5f}}, "",
                                 UiTheme::Title, UiTheme::Gold));
    // Against the title, so one digit and three read alike: "2 Kills", not "2" and a gap. It swells
    // at each kill from its right edge, so the swell grows away from the title instead of over it.
    count.alignH = engine::TextAlignH::Right;
    view._txtKillStreak = engine::Ref<engine::UiText>(count);
    auto& title = Outlined(Label("Feedback", group.transform(), {{0, 0.5f}, {110, 0}, {330, 70}, {0, 0.5f}},
                                 "", UiTheme::Heading, UiTheme::Text));
    title.alignH = engine::TextAlignH::Left;
    // Transparent but active at the start; the view has to raise the alpha for the title to be
    // seen.
    title.color.a = 0;
    view._txtFeedback = engine::Ref<engine::UiText>(title);
    // Popups rise 100 to 150 above this before settling 50 lower. A 21:9 window leaves the least height
    // between the middle and the zombie counter; just under the middle their peak stays clear of the
    // counter there and they settle just over the crosshair.
    auto& destination = Rect("PopupDestination", hudRoot, {{0.5f, 0.5f}, {0, -10}, {10, 10}});
    view._destination = engine::Ref<engine::RectTransform>(destination);
    // Fills one pool with inactive popups and hands their Refs to the view. It is called before
    // this function returns, so capturing the locals by reference holds. The pool's size is fixed
    // here: three of a kind, six labels in the two pools.
    auto pool = [&](const char* name, glm::vec4 colour, std::vector<engine::Ref<TextFeedback>>& into) {
        for (int i = 0; i < PopupsPerKind; ++i) {
            auto& popup = Rect(name, hudRoot, {{0.5f, 0.5f}, {0, 0}, {520, 80}});
            auto& feedback = popup.gameObject().AddComponent<TextFeedback>();
            feedback._txtFeedback = engine::Ref<engine::UiText>(Outlined(Label(
                "Text", popup.transform(), {{0.5f, 0.5f}, {0, 0}, {520, 80}}, "", UiTheme::Heading, colour)));
            into.emplace_back(feedback);
            popup.gameObject().SetActive(false);
        }
    };
    pool("Headshot", UiTheme::Danger, view._poolHeadshot);
    pool("Multikill", UiTheme::Gold, view._poolMultikill);
    return group;
}

namespace {
// Constructed during static initialisation, it is given just the function's address. The function
// is defined further down, so it has to be declared before this line.
const Registration registration(&RegisterFeedbackPrefabs);
}

// Registers builders, not finished screens: the lambdas capture nothing and create a new canvas
// when they are run. The paths are the keys the screens are looked up by, so renaming one means
// changing its users too.
void RegisterFeedbackPrefabs() {
    auto& world = engine::World::Get();
    world.RegisterPrefab("Prefabs/UI/CanvasResurrection",
                         []() -> engine::GameObject& { return BuildResurrect(); });
    world.RegisterPrefab("Prefabs/UI/CanvasGamePaused",
                         []() -> engine::GameObject& { return BuildGamePaused(); });
    world.RegisterPrefab("Prefabs/UI/CanvasSettings",
                         []() -> engine::GameObject& { return BuildSettings(); });
}

} // namespace content::ui
