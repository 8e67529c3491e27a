#include "content/lobby/LobbyKit.h"

#include "data/UserData.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/common/ProjectUtils.h"
#include "lobby/CanvasFit.h"
#include "lobby/LobbyText.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/shop/WeaponViewContainer.h"
#include "ui/theme/UiTheme.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <regex>

namespace content::lobby {

using Grimhollow::UiTheme;
using namespace content::ui;

std::string Text(const std::string& key) {
    return key;
}

void Localize(engine::GameObject& root) {
    static const std::regex key(R"(^[a-z]+(\.[a-zA-Z0-9]+)+$)");
    for (auto* label : root.GetComponentsInChildren<engine::UiText>(true)) {
        if (std::regex_match(label->GetText(), key) &&
            label->gameObject().GetComponent<Ultility::Localization::LocalizationText>() == nullptr) {
            auto& text = label->gameObject().AddComponent<Ultility::Localization::LocalizationText>();
            text._key = label->GetText();
            text._curText = engine::Ref<engine::UiText>(*label);
        }
    }
}

engine::Canvas& ScreenCanvas(const std::string& name, int order) {
    auto& canvas = engine::Canvas::Create(name, order);
    canvas.gameObject().AddComponent<Grimhollow::CanvasFit>();
    canvas.gameObject().SetActive(false);
    return canvas;
}

engine::RectTransform& PopupPanel(engine::Transform& canvas, glm::vec2 size, const std::string& title) {
    Cover("Shade", canvas, UiTheme::Backdrop);
    auto& panel = Panel("Border", canvas, {{0.5f, 0.5f}, {0, 0}, size}, UiTheme::Panel).gameObject();
    auto& rect = *panel.GetComponent<engine::RectTransform>();
    Panel("Header", panel.transform(), {{0.5f, 1}, {0, -40}, {size.x - 16, 68}}, UiTheme::Inset);
    Label("Title", panel.transform(), {{0.5f, 1}, {0, -40}, {size.x - 150, 56}}, title, UiTheme::Heading,
          UiTheme::Text);
    return rect;
}

Grimhollow::AnimatedUIButton& CloseButton(const std::string& screen, engine::Transform& panel,
                                          std::function<void()> onClick) {
    return Button(screen + ".Close", panel, {{1, 1}, {-42, -40}, {60, 60}}, UiTheme::Danger, "lobby/close",
                  "", std::move(onClick));
}

engine::UiText& Amount(const std::string& name, engine::Transform& parent, Place place, const char* icon,
                       const std::string& text, glm::vec4 colour) {
    auto& box = Rect(name, parent, place);
    float h = place.size.y;
    Icon("Icon", box.transform(), {{0, 0.5f}, {h / 2, 0}, {h, h}}, icon);
    return Label("Value", box.transform(), {{0, 0.5f}, {h + 6, 0}, {place.size.x - h - 6, h}, {0, 0.5f}},
                 text, h * 0.8f, colour, true);
}

namespace {

/// A counter box of the bar: icon, figure and a "+" that opens where more is had.
engine::UiText& Counter(const std::string& name, engine::Transform& bar, float x, const char* icon,
                        glm::vec4 colour, std::function<void()> onAdd) {
    auto& box = Panel(name, bar, {{0, 0.5f}, {x, 0}, {230, 56}, {0, 0.5f}}, UiTheme::Inset);
    auto& value =
        Amount("Amount", box.transform(), {{0, 0.5f}, {8, 0}, {160, 44}, {0, 0.5f}}, icon, "0", colour);
    Button(name + ".Add", box.transform(), {{1, 0.5f}, {-28, 0}, {44, 44}}, UiTheme::Accent, "", "+",
           std::move(onAdd));
    return value;
}

template <class T>
void Bind(Tolvane::ContextProperty<T>& property, engine::UiText& label) {
    // Lives with the label: a destroyed bar hears no more.
    property.Subscribe([ref = engine::Ref<engine::UiText>(label)](const T& value) {
        if (ref) {
            ref->SetText(Tolvane::ProjectUtils::MoneyToString(static_cast<std::int64_t>(value)));
        }
    });
}

} // namespace

Grimhollow::ResourceMenu& ResourceBar(engine::Transform& canvas) {
    auto& bar = Rect("ResourceBar", canvas, {{0, 1}, {24, -18}, {760, 64}, {0, 1}});
    auto& menu = bar.gameObject().AddComponent<Grimhollow::ResourceMenu>();
    auto& energy = Counter("Energy", bar.transform(), 0, "lobby/energy", UiTheme::Win,
                           Call(menu, &Grimhollow::ResourceMenu::OnButtonEnergyClicked));
    auto& gold = Counter("Gold", bar.transform(), 250, "lobby/gold", UiTheme::Gold,
                         Call(menu, &Grimhollow::ResourceMenu::OnButtonAddGoldClicked));
    auto& diamond = Counter("Diamond", bar.transform(), 500, "lobby/diamond", UiTheme::Diamond,
                            Call(menu, &Grimhollow::ResourceMenu::OnButtonAddDiamondClicked));
    Bind(Grimhollow::UserData::Energy(), energy);
    Bind(Grimhollow::UserData::Gold(), gold);
    Bind(Grimhollow::UserData::Diamond(), diamond);
    auto& energyBox = *energy.transform().Parent()->gameObject().GetComponent<engine::RectTransform>();
    menu.energyBox = engine::Ref<engine::RectTransform>(energyBox);
    auto& countdown = Label("EnergyCountdown", energyBox.transform(), {{0.5f, 0}, {40, -12}, {90, 22}}, "",
                            UiTheme::Small, UiTheme::TextDim, true);
    menu.energyCountdown = engine::Ref<engine::GameObject>(countdown.gameObject());
    menu.txtEnergyCountdown = engine::Ref<engine::UiText>(countdown);
    auto& change = Label("EnergyChange", bar.transform(), {{0, 0.5f}, {115, 0}, {120, 40}}, "", UiTheme::Body,
                         UiTheme::Win, true);
    auto& group = change.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    menu.energyChange = engine::Ref<engine::CanvasGroup>(group);
    menu.energyChangeRect =
        engine::Ref<engine::RectTransform>(*change.gameObject().GetComponent<engine::RectTransform>());
    menu.txtEnergyChange = engine::Ref<engine::UiText>(change);
    return menu;
}

namespace {
constexpr glm::vec3 ViewRigPosition{0, -200, 0}; ///< metres: far below every scene, seen by its own camera
constexpr float RigSpacing = 20;                 ///< metres between two views, beyond each camera's frame
constexpr int ViewPixels = 512;                  ///< the picture's longer side; more costs fill rate
/// Metres the picture spans at the model, at least: across it the model's longest side (0.7 m, see
/// WeaponModels) takes four fifths, so a long gun stays whole at every turn, also with its muzzle turned
/// towards the camera; from top to bottom a blade standing upright (0.62 m) takes nine tenths.
constexpr float FrameAcross = 0.875f, FrameHigh = 0.69f;
constexpr float CameraFov = 30; ///< degrees, vertical; wider shows more perspective at the muzzle

/// How far the camera stands from the model for a picture of `aspect` (width over height).
float CameraDistance(float aspect) {
    float high = std::max(FrameHigh, FrameAcross / aspect);
    return high / (2 * std::tan(glm::radians(CameraFov / 2)));
}
/// Reference pixels a tap may wander and still close inspection: a finger held still jitters a few, and
/// more would close it on a short turn.
constexpr float TapSlack = 12;
/// Swings of the idle sway a second: one each way in about six seconds; faster pulls the eye away from
/// the panel beside it.
constexpr float SwaySpeed = 0.35f;
/// Lighter than the panels around it, so that a dark gun reads against it.
constexpr glm::vec4 ViewStage{0.30f, 0.32f, 0.37f, 1};

/// A point light of a view's rig, placed about the model (which hangs at the rig's origin).
void RigLight(engine::Transform& rig, const char* name, glm::vec3 position, glm::vec3 colour,
              float intensity) {
    auto& object = engine::GameObject::Create(name, rig);
    object.transform().SetLocalPosition(position);
    auto& light = object.AddComponent<engine::Light>();
    light.color = colour;
    light.intensity = intensity;
    light.range = 6;
}

} // namespace

Grimhollow::WeaponViewContainer& WeaponViewRig(engine::Transform& parent, Place place) {
    // The lit stage is the picture's own rectangle, so it moves with the model when inspection brings the
    // picture to the middle of the screen; the model's picture lies over it and takes no touches itself.
    auto& stage = Panel("WeaponModelTexture", parent, place, ViewStage);
    auto& view = stage.gameObject().AddComponent<Grimhollow::WeaponViewContainer>();
    view.minDragDistanceThreshold = TapSlack;
    view.autoRotateSpeed = SwaySpeed;
    // The picture keeps the stage's shape, so the model is not stretched on a wide stage.
    glm::vec2 pixels = glm::round(place.size * (float(ViewPixels) / std::max(place.size.x, place.size.y)));
    view.texture = std::make_shared<engine::RenderTexture>(int(pixels.x), int(pixels.y));
    auto& picture = Rect("Model", stage.transform(), {});
    picture.Stretch();
    auto& image = picture.gameObject().AddComponent<engine::UiImage>();
    image.sprite.image = engine::Ref<engine::Image>(*view.texture);
    image.raycastTarget = false;
    auto& rig = engine::GameObject::Create("WeaponView3D");
    // Each view stands apart from the others, so no camera sees another view's gun or lights.
    static int views = 0;
    rig.transform().SetPosition(ViewRigPosition + glm::vec3(RigSpacing * float(views++), 0, 0));
    auto& cameraObject = engine::GameObject::Create("Camera", rig.transform());
    cameraObject.transform().SetLocalPosition({0, 0, -CameraDistance(place.size.x / place.size.y)});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.clear = engine::CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 0};
    camera.fieldOfView = CameraFov;
    camera.targetTexture = view.texture.get();
    // Point lights only: the one directional light the renderer takes is the scene's sun, whatever the
    // rig holds. A warm key from the upper left in front, a cool fill from the right and a rim from
    // behind that draws the outline of a dark gun against the dark stage.
    RigLight(rig.transform(), "Key", {-0.9f, 0.8f, -1.3f}, {1, 0.95f, 0.85f}, 2);
    RigLight(rig.transform(), "Fill", {1.1f, 0.1f, -1.1f}, {0.75f, 0.85f, 1}, 1);
    RigLight(rig.transform(), "Rim", {0.3f, 0.9f, 1.2f}, {1, 1, 1}, 1.6f);
    RigLight(rig.transform(), "Under", {0, -1.0f, -0.6f}, {0.9f, 0.8f, 0.7f}, 0.5f);
    auto& x = engine::GameObject::Create("Yaw", rig.transform());
    auto& y = engine::GameObject::Create("Pitch", x.transform());
    view.WeaponView3D = engine::Ref<engine::GameObject>(rig);
    view.xAxis = engine::Ref<engine::Transform>(x.transform());
    view.yAxis = engine::Ref<engine::Transform>(y.transform());
    auto& prompt = Label("ClosePrompt", stage.transform(), {{0.5f, 0}, {0, 20}, {place.size.x - 30, 30}},
                         Text("gunstore.tapclose"), UiTheme::Small, UiTheme::TextDim, true);
    view.closePrompt = engine::Ref<engine::GameObject>(prompt.gameObject());
    return view;
}

} // namespace content::lobby
