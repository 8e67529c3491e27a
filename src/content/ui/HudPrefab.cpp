#include "battlepass/ui/TokenResult.h"
#include "content/ui/BattleMarksPrefabs.h"
#include "content/ui/FeedbackPrefabs.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiPrefabs.h"
#include "data/weapons/GunList.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ToggleGroup.h"
#include "sdk/ads/HouseBanner.h"
#include "ui/hud/BuffShieldIcon.h"
#include "ui/hud/BulletDisplayer.h"
#include "ui/hud/CanvasBuff.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/Radar.h"
#include "ui/hud/TouchArea.h"
#include "ui/theme/UiTheme.h"
#include "weapons/loadout/GunToggle.h"
#include "weapons/player/PlayBehitEffect2D.h"

#include <array>

namespace content::ui {

using namespace Grimhollow;

namespace {

constexpr int HudOrder = 10;
constexpr int BuffOrder = 8; ///< over the 3D view and the zombies' bars, under the HUD's buttons

/// The picture of each slot's kind of weapon, main to heavy, until a weapon with its own picture is bound.
constexpr const char* SlotIcons[4] = {"lobby/rifle", "lobby/melee", "lobby/special", "lobby/heavy"};

void BuildSlots(HudMenu& hud, engine::Transform& root) {
    auto& list = root.gameObject().AddComponent<GunList>();
    auto& group = root.gameObject().AddComponent<engine::ToggleGroup>();
    std::array<engine::Ref<GunToggle>*, 4> slots{&list.mainWeaponToggle, &list.meleeWeaponToggle,
                                                 &list.specialWeaponToggle, &list.heavyWeaponToggle};
    for (int i = 0; i < 4; ++i) {
        auto& slot = Panel("Hud.Slot" + std::to_string(i + 1), root,
                           {{0, 0}, {28 + 118 * float(i), 28}, {108, 84}, {0, 0}}, UiTheme::Panel);
        auto& toggle = slot.gameObject().AddComponent<engine::Toggle>();
        toggle.targetGraphic = engine::Ref<engine::Graphic>(slot);
        toggle.disabledColor = UiTheme::Disabled;
        auto& lit =
            Panel("Selected", slot.transform(), {{0.5f, 0}, {0, 4}, {92, 6}, {0.5f, 0}}, UiTheme::Accent);
        lit.raycastTarget = false;
        toggle.graphic = engine::Ref<engine::Graphic>(lit);
        // The key that picks the slot, small in the corner: the picture and the rounds are what matter.
        Label("Key", slot.transform(), {{0, 1}, {16, -14}, {24, 24}}, std::to_string(i + 1), UiTheme::Small,
              UiTheme::TextDim, true);
        // The weapon's own picture, fitted between the counts and the slot's top, right of the key.
        auto& avatar = Icon("Avatar", slot.transform(), {{0.5f, 0.5f}, {10, 19}, {42, 42}}, SlotIcons[i]);
        avatar.raycastTarget = false;
        auto& counts = Rect("Bullets", slot.transform(), {{0.5f, 0}, {0, 10}, {96, 30}, {0.5f, 0}});
        auto& panel = counts.gameObject().AddComponent<engine::CanvasGroup>();
        // The counts meet at the slash, whatever their widths: loaded to its left, reserve to its right.
        auto& loaded = Label("Loaded", counts.transform(), {{0.5f, 0.5f}, {-6, 0}, {44, 30}, {1, 0.5f}}, "0",
                             UiTheme::Body * 0.9f, UiTheme::Text, true);
        loaded.alignH = engine::TextAlignH::Right;
        auto& slash = Label("Slash", counts.transform(), {{0.5f, 0.5f}, {0, 0}, {12, 30}}, "/",
                            UiTheme::Small, UiTheme::TextDim, true);
        auto& reserve = Label("Reserve", counts.transform(), {{0.5f, 0.5f}, {6, 0}, {44, 30}, {0, 0.5f}}, "0",
                              UiTheme::Small, UiTheme::Text, true);
        reserve.alignH = engine::TextAlignH::Left;
        // The melee slot shows the sign alone, centred; the others show it as the reserve.
        bool melee = i == 1;
        Place infinityPlace =
            melee ? Place{{0.5f, 0.5f}, {0, 0}, {44, 30}} : Place{{0.5f, 0.5f}, {6, 0}, {44, 30}, {0, 0.5f}};
        auto& infinity = Label("Infinity", counts.transform(), infinityPlace, "\u221E", UiTheme::Body,
                               UiTheme::Text, true);
        infinity.alignH = melee ? engine::TextAlignH::Center : engine::TextAlignH::Left;
        // A locked or an empty slot answers a tap anywhere on it, as the toggle itself is not usable then:
        // each state has a clear cover over the whole slot that takes the tap, with its mark on it.
        auto& lock = Cover("Lock", slot.transform(), glm::vec4(0));
        Icon("Icon", lock.transform(), {{0.5f, 0.5f}, {0, 2}, {40, 40}}, "lobby/lock", UiTheme::TextDim);
        auto& empty = Cover("Empty", slot.transform(), glm::vec4(0));
        auto& emptyMark =
            Panel("Mark", empty.transform(), {{0.5f, 0.5f}, {0, 14}, {100, 30}}, UiTheme::Danger);
        emptyMark.raycastTarget = false;
        Localize(Label("Text", emptyMark.transform(), {{0.5f, 0.5f}, {0, 0}, {94, 26}}, "EMPTY",
                       UiTheme::Small, UiTheme::Text),
                 "hud.empty");
        empty.gameObject().SetActive(false);
        auto& gunToggle = slot.gameObject().AddComponent<GunToggle>();
        engine::Ref<GunToggle> slotRef(gunToggle);
        lock.gameObject().AddComponent<engine::Button>().onClick.Connect([slotRef] {
            if (slotRef) {
                slotRef->OnLockedButtonClicked();
            }
        });
        empty.gameObject().AddComponent<engine::Button>().onClick.Connect([slotRef] {
            if (slotRef) {
                slotRef->OnOutOfAmmoButtonClicked();
            }
        });
        // The warning grows half as large again on its way up, so its box is kept narrow enough to stay
        // inside the window over the first slot.
        auto& flyTo = Rect("WarningPosition", slot.transform(), {{0.5f, 1}, {0, 34}, {10, 10}});
        auto& warning = Label("OutOfAmmo", slot.transform(), {{0.5f, 0.5f}, {0, 0}, {100, 28}}, "OUT OF AMMO",
                              UiTheme::Small, UiTheme::Danger, true);
        Localize(warning, "hud.outofammo");
        auto& unlock = Label("UnlockInShop", slot.transform(), {{0.5f, 0.5f}, {0, 0}, {100, 28}},
                             "UNLOCK IN SHOP", UiTheme::Small, UiTheme::Gold, true);
        Localize(unlock, "hud.unlockinshop");
        // One line each, shrunk to fit rather than broken: a warning is read at a glance.
        warning.wrap = unlock.wrap = false;
        gunToggle.outOfAmmoText = engine::Ref<engine::UiText>(warning);
        gunToggle.unlockInShopText = engine::Ref<engine::UiText>(unlock);
        gunToggle.outOfAmmoTextPosition = engine::Ref<engine::RectTransform>(flyTo);
        gunToggle.gunAvatarImage = engine::Ref<engine::UiImage>(avatar);
        gunToggle.pictureBox = {76, 38};
        gunToggle.outOfAmmoGroup = engine::Ref<engine::GameObject>(empty.gameObject());
        gunToggle.gunToggle = engine::Ref<engine::Toggle>(toggle);
        gunToggle.bulletPanel = engine::Ref<engine::CanvasGroup>(panel);
        gunToggle.bulletInClipText = engine::Ref<engine::UiText>(loaded);
        gunToggle.slash = engine::Ref<engine::UiText>(slash);
        gunToggle.remainingAmmoText = engine::Ref<engine::UiText>(reserve);
        gunToggle.infinityLabel = engine::Ref<engine::Graphic>(infinity);
        gunToggle.lockIcon = engine::Ref<engine::UiImage>(lock);
        // The lit slot is marked by its accent bar, so its counts stay light on the dark panel.
        gunToggle.selectedTextColour = UiTheme::Text;
        gunToggle.textColour = UiTheme::TextDim;
        *slots[std::size_t(i)] = engine::Ref<GunToggle>(gunToggle);
        hud.gunToogles[std::size_t(i)] = engine::Ref<engine::Toggle>(toggle);
    }
    hud.gunToogles[0]->SetIsOnWithoutNotify(true);
    for (auto& toggle : hud.gunToogles) {
        toggle->SetGroup(&group);
    }
}

/// The weapon in hand above the shoot button: its name, and the rounds loaded large beside the reserve.
engine::RectTransform& BuildAmmo(engine::Transform& root) {
    auto& box = Rect("Ammo", root, {{1, 0}, {-40, 296}, {300, 96}, {1, 0}});
    auto& name = Label("GunName", box.transform(), {{1, 1}, {0, 0}, {300, 30}, {1, 1}}, "", UiTheme::Small,
                       UiTheme::TextDim, true);
    name.alignH = engine::TextAlignH::Right;
    auto& reserve = Label("Reserve", box.transform(), {{1, 0}, {0, 8}, {110, 40}, {1, 0}}, "", UiTheme::Body,
                          UiTheme::TextDim, true);
    reserve.alignH = engine::TextAlignH::Left;
    auto& loaded = Label("Loaded", box.transform(), {{1, 0}, {-112, 0}, {150, 66}, {1, 0}}, "",
                         UiTheme::Title, UiTheme::Text, true);
    loaded.alignH = engine::TextAlignH::Right;
    auto& display = box.gameObject().AddComponent<BulletDisplayer>();
    display.gunNameText = engine::Ref<engine::UiText>(name);
    display.loadedBulletsText = engine::Ref<engine::UiText>(loaded);
    display.remainingAmmoText = engine::Ref<engine::UiText>(reserve);
    return box;
}

/// The mark over a boss's weak spot while it can be hit there: a ring that the HUD keeps on the spot.
void BuildBossTarget(HudMenu& hud, engine::Transform& root) {
    auto& area = Rect("BossTarget", root, {});
    area.Stretch();
    auto& mark =
        Icon("Target", area.transform(), {{0.5f, 0.5f}, {0, 0}, {96, 96}}, "target", UiTheme::Danger);
    hud.containGroupBossTarget = engine::Ref<engine::GameObject>(area.gameObject());
    hud.targetBoss =
        engine::Ref<engine::RectTransform>(*mark.gameObject().GetComponent<engine::RectTransform>());
    area.gameObject().SetActive(false);
}

/// Four ticks round the centre of the view, pushed apart as the weapon's spread widens, and a dot.
void BuildCrosshair(engine::Transform& root) {
    auto& box = Rect("Crosshair", root, {{0.5f, 0.5f}, {0, 0}, {8, 8}});
    auto& panel = box.gameObject().AddComponent<CrosshairPanel>();
    panel.myRec = engine::Ref<engine::RectTransform>(box);
    struct Tick {
        glm::vec2 anchor, size, pivot;
    };
    const Tick ticks[] = {{{0.5f, 1}, {4, 16}, {0.5f, 0}},
                          {{0.5f, 0}, {4, 16}, {0.5f, 1}},
                          {{0, 0.5f}, {16, 4}, {1, 0.5f}},
                          {{1, 0.5f}, {16, 4}, {0, 0.5f}},
                          {{0.5f, 0.5f}, {4, 4}, {0.5f, 0.5f}}};
    for (const Tick& tick : ticks) {
        // A dark edge under each white tick keeps it seen against a bright sky and a dark street alike.
        auto& edge = Icon("Edge", box.transform(), {tick.anchor, {0, 0}, tick.size + 3.0f, tick.pivot},
                          "solid", UiTheme::Outline);
        auto& mark = Icon("Tick", box.transform(), {tick.anchor, {0, 0}, tick.size, tick.pivot}, "solid",
                          UiTheme::Text);
        for (auto* image : {&edge, &mark}) {
            image->raycastTarget = false;
            panel.crosshairImages.emplace_back(*image);
        }
    }
}

void BuildActions(HudMenu& hud, engine::Transform& root) {
    auto& shoot =
        Button("Hud.Shoot", root, {{1, 0}, {-40, 40}, {190, 190}, {1, 0}}, UiTheme::Accent, "shoot", "");
    shoot.playSound = false;
    // The one round button: the thumb finds it without looking.
    shoot.image->sprite = UiTheme::Icon("circle", 256);
    shoot.image->type = engine::UiImage::Type::Simple;
    hud.shootButton = engine::Ref<engine::Button>(shoot);
    engine::Ref<HudMenu> ref(hud);
    auto& hold = shoot.gameObject().AddComponent<FireButton>();
    hold.pressed.Connect([ref] {
        if (ref) {
            ref->OnShootDown();
        }
    });
    hold.released.Connect([ref] {
        if (ref) {
            ref->OnShootUp();
        }
    });
    // A light rim round the button rather than a dark cover: the mask stays full while the weapon is
    // ready, and a cover would make the one button that matters look disabled.
    auto& mask =
        Icon("FiringMask", shoot.transform(), {{0.5f, 0.5f}, {0, 0}, {190, 190}}, "ring", {1, 1, 1, 0.45f});
    mask.raycastTarget = false;
    mask.type = engine::UiImage::Type::Filled;
    mask.fillMethod = engine::UiImage::FillMethod::Radial360;
    mask.fillAmount = 0;
    hud.firingButtonMask = engine::Ref<engine::UiImage>(mask);
    auto& reload = Button("Hud.Reload", root, {{1, 0}, {-250, 48}, {110, 110}, {1, 0}}, UiTheme::Secondary,
                          "reload", "");
    hud.reloadButton = engine::Ref<AnimatedUIButton>(reload);
    reload.onClick.Connect([ref] {
        if (ref) {
            ref->OnReloadClicked();
        }
    });
    auto& progress =
        Icon("ReloadFill", reload.transform(), {{0.5f, 0.5f}, {0, 0}, {110, 110}}, "ring", UiTheme::Accent);
    progress.type = engine::UiImage::Type::Filled;
    progress.fillMethod = engine::UiImage::FillMethod::Radial360;
    progress.fillOrigin = 2;
    progress.color.a = 0;
    auto& percent = Label("Percent", reload.transform(), {{0.5f, 0}, {0, -22}, {110, 30}}, "", UiTheme::Small,
                          UiTheme::Text, true);
    percent.gameObject().SetActive(false);
    auto& bar = reload.gameObject().AddComponent<ReloadBar>();
    bar.btnFire = engine::Ref<engine::Selectable>(shoot);
    bar.btnReload = engine::Ref<engine::Selectable>(reload);
    bar.fillBar = engine::Ref<engine::UiImage>(progress);
    bar.timeLeft = engine::Ref<engine::UiText>(percent);
    auto& pause =
        Button("Hud.Pause", root, {{1, 1}, {-24, -24}, {84, 84}, {1, 1}}, UiTheme::Secondary, "pause", "");
    pause.onClick.Connect([ref] {
        if (ref) {
            ref->OnGamePaused();
        }
    });
    hud.pauseButton = engine::Ref<AnimatedUIButton>(pause);
    auto& aid = Button("Hud.FirstAid", root, {{1, 0}, {-250, 176}, {110, 110}, {1, 0}}, UiTheme::Secondary,
                       "firstaid", "");
    auto& badge = Panel("Badge", aid.transform(), {{1, 1}, {10, 10}, {46, 40}, {1, 1}}, UiTheme::Danger);
    badge.raycastTarget = false;
    auto& kits = Label("Count", badge.transform(), {{0.5f, 0.5f}, {0, 0}, {40, 34}}, "0", UiTheme::Body,
                       UiTheme::Text);
    auto& firstAid = aid.gameObject().AddComponent<UIBtnFirstAid>();
    firstAid._btnFirstAid = engine::Ref<AnimatedUIButton>(aid);
    firstAid._txtHealCount = engine::Ref<engine::UiText>(kits);
    engine::Ref<UIBtnFirstAid> aidRef(firstAid);
    aid.onClick.Connect([aidRef] {
        if (aidRef) {
            aidRef->ConsumeFirstAid();
        }
    });
}

void BuildStatus(HudMenu& hud, engine::Transform& root) {
    // The top edge holds the health bar, the banner in the middle and the pause button: the bar is kept
    // short enough to end left of the banner in a 4:3 window too.
    auto& frame = Panel("HealthBar", root, {{0, 1}, {24, -24}, {300, 40}, {0, 1}}, UiTheme::Panel);
    auto& lost =
        Panel("Lost", frame.transform(), {{0, 0.5f}, {6, 0}, {288, 28}, {0, 0.5f}}, UiTheme::HealthLost);
    auto& left =
        Panel("Remaining", frame.transform(), {{0, 0.5f}, {6, 0}, {288, 28}, {0, 0.5f}}, UiTheme::Health);
    for (auto* fill : {&lost, &left}) {
        fill->sprite = UiTheme::Icon("solid", 16);
        fill->type = engine::UiImage::Type::Filled;
        fill->raycastTarget = false;
    }
    auto& points = Label("Points", frame.transform(), {{1, 0.5f}, {-14, 0}, {140, 34}, {1, 0.5f}}, "",
                         UiTheme::Body, UiTheme::Text, true);
    points.alignH = engine::TextAlignH::Right;
    auto& bar = frame.gameObject().AddComponent<HealthBar>();
    bar._remainingHealthImage = engine::Ref<engine::UiImage>(left);
    bar._remainingHpSecondImg = engine::Ref<engine::UiImage>(lost);
    bar._txtHealth = engine::Ref<engine::UiText>(points);
    // Under the banner's strip at the top centre, which the banner would otherwise cover.
    auto& counter =
        Panel("ZombieCounter", root, {{0.5f, 1}, {0, -sdk::HouseBanner::Height - 10}, {180, 48}, {0.5f, 1}},
              UiTheme::Panel);
    Icon("Skull", counter.transform(), {{0, 0.5f}, {26, 0}, {30, 30}}, "lobby/skull", UiTheme::TextDim);
    auto& count = Label("Count", counter.transform(), {{0.5f, 0.5f}, {16, 0}, {128, 42}}, "0/0",
                        UiTheme::Heading, UiTheme::Text, true);
    counter.gameObject().AddComponent<ZombieCounterHud>().txt = engine::Ref<engine::UiText>(count);
    // The battle-pass tokens a kill drops, beside the counter of kills: one popup a drop, stacked
    // downwards, so drops close together each show.
    constexpr int TokenPopups = 3;
    for (int i = 0; i < TokenPopups; ++i) {
        auto& popup =
            Rect("TokenResult", root,
                 {{0.5f, 1}, {110, -sdk::HouseBanner::Height - 10 - 44 * float(i)}, {120, 40}, {0, 1}});
        Icon("Token", popup.transform(), {{0, 0.5f}, {18, 0}, {34, 34}}, "lobby/pass");
        auto& value = Label("Value", popup.transform(), {{0, 0.5f}, {40, 0}, {80, 36}, {0, 0.5f}}, "+0",
                            UiTheme::Body, UiTheme::Gold, true);
        value.alignH = engine::TextAlignH::Left;
        auto& token = popup.gameObject().AddComponent<TokenResult>();
        token.textTokenValue = engine::Ref<engine::UiText>(value);
        hud.tokenResults.emplace_back(token);
        popup.gameObject().SetActive(false);
    }
    // Above the crosshair and low enough that a script with marks over its letters clears the zombie
    // counter in a 21:9 window, the lowest in reference units.
    auto& day =
        Label("DayCaption", root, {{0.5f, 0.5f}, {0, 100}, {900, 110}}, "DAY 1", 88, UiTheme::Text, true);
    hud.dayText = engine::Ref<engine::UiText>(day);
}

/// The divine shield's mark under the health bar's right end: clear of the banner in the middle, of the
/// bot's toggle under the bar's left end and, in the goldrush, of the clock that takes the bar's place.
/// A drained ring and shield show the time left.
void BuildShieldIcon(HudMenu& hud, engine::Transform& root) {
    auto& frame = Panel("ShieldIcon", root, {{0, 1}, {240, -88}, {84, 84}, {0, 1}}, UiTheme::Panel);
    frame.raycastTarget = false;
    auto& ring = Icon("Ring", frame.transform(), {{0.5f, 0.5f}, {0, 0}, {76, 76}}, "ring", UiTheme::Shield);
    ring.type = engine::UiImage::Type::Filled;
    ring.fillMethod = engine::UiImage::FillMethod::Radial360;
    ring.fillOrigin = 2;
    auto& track =
        Icon("Track", frame.transform(), {{0.5f, 0.5f}, {0, 0}, {52, 52}}, "shield", UiTheme::Inset);
    auto& fill = Icon("Fill", frame.transform(), {{0.5f, 0.5f}, {0, 0}, {52, 52}}, "shield", UiTheme::Shield);
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Vertical;
    auto& ready =
        Icon("Ready", frame.transform(), {{0.5f, 0.5f}, {0, 0}, {56, 56}}, "shield_rim", UiTheme::Text);
    auto& count = Label("Count", frame.transform(), {{1, 0}, {-2, 2}, {34, 30}, {1, 0}}, "0", UiTheme::Body,
                        UiTheme::Text, true);
    count.alignH = engine::TextAlignH::Right;
    for (engine::Graphic* part :
         std::initializer_list<engine::Graphic*>{&ring, &track, &fill, &ready, &count}) {
        part->raycastTarget = false; // the view can be dragged across it
    }
    auto& icon = frame.gameObject().AddComponent<BuffShieldIcon>();
    icon._inUseShieldBGSprite = engine::Ref<engine::UiImage>(ring);
    icon._inUseShieldSprite = engine::Ref<engine::UiImage>(fill);
    icon._activeShieldSprite = engine::Ref<engine::UiImage>(ready);
    icon._countText = engine::Ref<engine::UiText>(count);
    hud.shieldIcon = engine::Ref<BuffShieldIcon>(icon);
}

/// Side of the bot's view square at a profile's full reach, in reference units: most of the screen's
/// height, so a weaker profile's smaller square reads at a glance.
constexpr float BotViewSide = 560;

/// Shown only while the test bot plays: a square outline of what it looks for, and a toggle that hides
/// the square when it is in the way of a picture.
void BuildBotOverlay(HudMenu& hud, engine::Transform& root) {
    auto& overlay = engine::RectTransform::Create("BotOverlay", root);
    overlay.Stretch();
    auto& view = Rect("BotView", overlay.transform(), {{0.5f, 0.5f}, {0, 0}, {BotViewSide, BotViewSide}});
    const glm::vec4 edge = {UiTheme::Accent.r, UiTheme::Accent.g, UiTheme::Accent.b, 0.7f};
    const Place sides[] = {{{0.5f, 1}, {0, 0}, {BotViewSide, 4}, {0.5f, 1}},
                           {{0.5f, 0}, {0, 0}, {BotViewSide, 4}, {0.5f, 0}},
                           {{0, 0.5f}, {0, 0}, {4, BotViewSide}, {0, 0.5f}},
                           {{1, 0.5f}, {0, 0}, {4, BotViewSide}, {1, 0.5f}}};
    for (const Place& side : sides) {
        Icon("Edge", view.transform(), side, "solid", edge).raycastTarget = false;
    }
    auto& button =
        Panel("Hud.BotView", overlay.transform(), {{0, 1}, {24, -80}, {64, 64}, {0, 1}}, UiTheme::Panel);
    auto& toggle = button.gameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = engine::Ref<engine::Graphic>(button);
    auto& mark =
        Icon("Mark", button.transform(), {{0.5f, 0.5f}, {0, 0}, {44, 44}}, "target", UiTheme::Accent);
    mark.raycastTarget = false;
    toggle.graphic = engine::Ref<engine::Graphic>(mark);
    toggle.SetIsOnWithoutNotify(true);
    engine::Ref<HudMenu> ref(hud);
    toggle.onValueChanged.Connect([ref](bool on) {
        if (ref) {
            ref->OnToggleBotViewClicked(on);
        }
    });
    hud.overlapPanel = engine::Ref<engine::GameObject>(overlay.gameObject());
    hud.toggleBotView = engine::Ref<engine::Toggle>(toggle);
    hud.botView = engine::Ref<engine::RectTransform>(view);
    overlay.gameObject().SetActive(false);
}

/// Claw marks on the side a blow came from, three a side so quick blows show one after another. They lie
/// under every control and take no touch.
void BuildScratches(engine::Transform& root) {
    auto& layer = engine::RectTransform::Create("BehitEffect", root);
    layer.Stretch();
    auto& scratches = layer.gameObject().AddComponent<PlayBehitEffect2D>();
    struct Side {
        std::vector<engine::Ref<engine::UiImage>>* images;
        glm::vec2 anchor;
        float x;
    };
    const Side sides[] = {{&scratches.lefts, {0, 0.5f}, 170},
                          {&scratches.centers, {0.5f, 0.5f}, 0},
                          {&scratches.rights, {1, 0.5f}, -170}};
    glm::vec4 blood = UiTheme::Danger;
    blood.a = 0;
    for (const Side& side : sides) {
        for (int i = 0; i < 3; ++i) {
            Place place{side.anchor, {side.x + float(i - 1) * 40, float(i - 1) * 60}, {200, 260}};
            auto& image = Icon("Scratch", scratches.transform(), place, "scratch", blood);
            image.transform().SetLocalEulerAngles({0, 0, float(i - 1) * 12});
            image.gameObject().SetActive(false);
            side.images->emplace_back(image);
        }
    }
}

} // namespace

engine::GameObject& BuildBuffCanvas() {
    auto& canvas = engine::Canvas::Create("CanvasBuff", BuffOrder);
    auto& buff = canvas.gameObject().AddComponent<CanvasBuff>();
    // Rasterised small and stretched: a soft glow has no detail to lose, and it takes the window's shape.
    auto& glow = Cover("EnergyShield", canvas.transform(), UiTheme::Shield * glm::vec4(1, 1, 1, 0.7f));
    glow.sprite = UiTheme::Icon("shield_edge", 256);
    glow.type = engine::UiImage::Type::Simple;
    glow.raycastTarget = false;
    glow.gameObject().SetActive(false);
    buff._imgEnergyShield = engine::Ref<engine::UiImage>(glow);
    return canvas.gameObject();
}

engine::GameObject& BuildHud() {
    auto& canvas = engine::Canvas::Create("CanvasHud", HudOrder);
    auto& root = canvas.transform();
    auto& hud = canvas.gameObject().AddComponent<HudMenu>();
    // First child, so every button lies above it and keeps its own touches.
    auto& lookArea = Cover("LookArea", root, {0, 0, 0, 0});
    lookArea.gameObject().AddComponent<TouchArea>();
    BuildScratches(root);
    BuildCrosshair(root);
    BuildBossTarget(hud, root);
    auto& radar = AddRadar(root);
    BuildStatus(hud, root);
    BuildShieldIcon(hud, root);
    BuildSlots(hud, root);
    BuildActions(hud, root);
    auto& ammo = BuildAmmo(root);
    BuildBotOverlay(hud, root);
    auto& streak = AddKillStreak(root);
    // What lies on the radar's band by the edge: the ammunition by the right edge, the kill streak by
    // the left one, and the shield and the tokens along the top.
    radar.keepClear = {engine::Ref<engine::RectTransform>(ammo), engine::Ref<engine::RectTransform>(streak),
                       engine::Ref<engine::RectTransform>(
                           hud.shieldIcon->gameObject().GetComponent<engine::RectTransform>())};
    for (auto& token : hud.tokenResults) {
        radar.keepClear.emplace_back(token->gameObject().GetComponent<engine::RectTransform>());
    }
    canvas.gameObject().AddComponent<HudKeys>();
    return canvas.gameObject();
}

} // namespace content::ui
