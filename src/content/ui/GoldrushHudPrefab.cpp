/*
 * Builds the goldrush overlay: a three-lamp signal, a clock and a wave caption on a canvas one
 * order above the battle HUD. BuildGoldrushHud adds the UIHudEndless component first, and the two
 * helpers then store references to their widgets in it. It also reaches into the battle HUD under
 * the same interface, so that HUD must already be built and parented there. From it come the
 * radar, which gets one more area to avoid, and the health bars.
 */
#include "content/ui/GoldrushHudPrefab.h"

#include "content/ui/UiKit.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/hud/Radar.h"
#include "ui/hud/UIHudEndless.h"
#include "ui/theme/UiTheme.h"

namespace content::ui {

using namespace Grimhollow;

namespace {

constexpr int GoldrushOrder = 11; // just above the battle HUD, below every screen

void BuildTrafficLight(UIHudEndless& hud, engine::Transform& root) {
    // Parked above the top edge; it drops in for the signal, to just under the zombie counter.
    hud._anchorTrafficLightUp =
        engine::Ref<engine::RectTransform>(Rect("LightUp", root, {{0.5f, 1}, {0, 140}, {10, 10}, {0.5f, 1}}));
    hud._anchorTrafficLightDown = engine::Ref<engine::RectTransform>(
        Rect("LightDown", root, {{0.5f, 1}, {0, -136}, {10, 10}, {0.5f, 1}}));
    // Starts exactly on LightUp, with the same anchor and pivot. Its top is 140 above the screen
    // edge and it is 110 tall, so its bottom edge still clears the screen by 30.
    auto& panel = Panel("TrafficLight", root, {{0.5f, 1}, {0, 140}, {300, 110}, {0.5f, 1}}, UiTheme::Panel);
    panel.raycastTarget = false;
    hud._trafficLight =
        engine::Ref<engine::RectTransform>(panel.gameObject().GetComponent<engine::RectTransform>());
    // Order matters: entry i receives the lamp at x = -92 + 92 * i, so red is left, yellow centre
    // and green right.
    engine::Ref<engine::UiImage>* lights[] = {&hud._redLight, &hud._yellowLight, &hud._greenLight};
    for (int i = 0; i < 3; ++i) {
        auto& rim = Icon("Rim" + std::to_string(i), panel.transform(),
                         {{0.5f, 0.5f}, {-92 + 92 * float(i), 0}, {86, 86}}, "circle", UiTheme::PanelEdge);
        rim.raycastTarget = false;
        auto& lamp =
            Icon("Light" + std::to_string(i), rim.transform(), {{0.5f, 0.5f}, {0, 0}, {70, 70}}, "circle");
        lamp.raycastTarget = false;
        *lights[i] = engine::Ref<engine::UiImage>(lamp);
    }
}

void BuildClock(UIHudEndless& hud, engine::Transform& root) {
    // Shares the health bar's corner offset. It ends at x 234 and y -84, just short of the shield
    // icon, which starts at 240 and -88.
    auto& frame = Panel("GoldrushClock", root, {{0, 1}, {24, -24}, {210, 60}, {0, 1}}, UiTheme::Panel);
    frame.raycastTarget = false;
    auto& icon = Icon("Coin", frame.transform(), {{0, 0.5f}, {32, 0}, {40, 40}}, "coin", UiTheme::Gold);
    icon.raycastTarget = false;
    auto& time = Label("Time", frame.transform(), {{0, 0.5f}, {130, 0}, {140, 50}}, "00:00", UiTheme::Heading,
                       UiTheme::Gold, true);
    time.raycastTarget = false;
    hud._txtTime = engine::Ref<engine::UiText>(time);
}

} // namespace

engine::GameObject& BuildGoldrushHud(engine::GameObject& interface) {
    auto& canvas = engine::Canvas::Create("CanvasGoldrush", GoldrushOrder);
    canvas.transform().SetParent(&interface.transform(), false);
    auto& hud = canvas.gameObject().AddComponent<UIHudEndless>();
    hud._canvas = engine::Ref<engine::Canvas>(canvas);
    auto& root = canvas.transform();
    BuildTrafficLight(hud, root);
    BuildClock(hud, root);
    // Where the battle HUD puts its day caption, clear of the zombie counter.
    auto& wave =
        Label("WaveCaption", root, {{0.5f, 0.5f}, {0, 100}, {900, 110}}, "", 88, UiTheme::Text, true);
    wave.raycastTarget = false;
    wave.gameObject().SetActive(false);
    hud._txtWave = engine::Ref<engine::UiText>(wave);
    // The signal drops over the radar's top band: the arrows there keep clear of it.
    Radar* radar = interface.GetComponentInChildren<Radar>(true);
    if (radar != nullptr) {
        // Appended, not assigned, because BuildHud has already filled this list with its own
        // widgets.
        radar->keepClear.emplace_back(hud._trafficLight);
    }
    interface.Visit(true, [&hud](const engine::GameObject& object) {
        // Matched by the object name BuildStatus gives the bar; renaming it there would leave this
        // list empty without an error.
        if (object.name == "HealthBar") {
            hud._healthHUDs.emplace_back(object.GetComponent<engine::RectTransform>());
        }
        return true;
    });
    canvas.SetEnabled(false);
    return canvas.gameObject();
}

} // namespace content::ui
