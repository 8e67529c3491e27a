#include "Fighter.h"
#include "BattleReading.h"
#include "WorldProbe.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiSystem.h"
#include "ui/manager/BattleUiManager.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace runner {
namespace {

constexpr int LookFinger = 0;  // the first finger: drags that look
constexpr int ShootFinger = 1; // the thumb on the shoot button, held while dragging
constexpr int TapFinger = 2;   // a spare finger for reload and prompts, so the other two stay put

/// How fast the look finger closes on the target: the share of the way left that a real second of drag
/// covers is 1 - e^(-rate). Counted in real seconds, so a drag covers the same ground at any frame rate.
constexpr float SteerPerSecond = 8;
/// The same for what will not wait, a thrown object or a shown weak spot: a flick of the finger.
constexpr float FlickPerSecond = 20;
/// Window widths the look finger moves at most in a real second, and in a flick.
constexpr float MaxWidthsPerSecond = 1.1f, FlickWidthsPerSecond = 2.5f;
/// Window widths a second the view drifts while searching for zombies, and seconds before turning back.
constexpr float SweepWidthsPerSecond = 0.36f;
constexpr double SweepSeconds = 2.5;
/// Metres of a target's half width as a player sees it: what the crosshair must lie on before a round is
/// worth firing. A zombie's chest, the boss's bulk, a thrown ham leg or barrel, the weak spot's boil.
constexpr float ZombieRadius = 0.3f, HeadRadius = 0.15f, BossRadius = 0.6f, ThrownRadius = 0.35f,
                WeakSpotRadius = 0.25f;
/// Metres within which a player aims at a zombie's head.
constexpr float HeadMetres = 9;
/// How much sooner a zombie on the flank is dealt with: at the view's yaw limit it counts as this share
/// nearer. It walks round to the post's side, where no turn of the view reaches it.
constexpr float FlankWeight = 0.5f;
/// A round goes while the crosshair's spread is within this many times the target's width; beyond it a
/// player lets the sight settle, as the rounds would stray past the body.
constexpr float SpreadPerWidth = 1.5f;
/// Window widths of drag, while the game runs, after which a view that never turned is a fault.
constexpr float DragBeforeVerdict = 0.5f;
/// Seconds with a zombie under the crosshair and the shoot button locked after which the fight gives up.
constexpr double MostLockedSeconds = 10;
/// Seconds between two slot taps of the fight's own, so a switch's lowering and raising can play out.
constexpr double SwitchSeconds = 1.5;
/// The look finger stays this share of the window away from its edges.
constexpr float EdgeMargin = 0.04f;
/// Metres from the view within which a zombie is upon the player: no reload then.
constexpr float CloseMetres = 10;
/// Below this share of a full magazine a player reloads when nothing is close.
constexpr float ReloadShare = 0.5f;

/// The HUD's slots, in their order.
enum Slot : int { Main = 0, Melee = 1, Special = 2, Heavy = 3 };

engine::Input& In() {
    return engine::Input::Get();
}

glm::vec2 Window() {
    return {float(In().WindowWidth()), float(In().WindowHeight())};
}

/// Whether a touch at this window point lands on no control a player could work, so it starts a look.
bool IsFree(float x, float y) {
    engine::GameObject* hit = engine::UiSystem::Get().HitTest(x, y);
    for (engine::GameObject* object = hit; object != nullptr; object = object->Parent()) {
        if (auto* control = object->GetComponent<engine::Selectable>();
            control && control->IsInteractable()) {
            return false;
        }
    }
    return true;
}

} // namespace

Fighter::Fighter(std::function<void()> stepFrame, double frameSeconds)
    : stepFrame_(std::move(stepFrame)), frameSeconds_(frameSeconds) {}

bool Fighter::InBattle(const std::string& screen) {
    return screen == "Battle" || screen == "Tutorial" || screen == "BazookaTutorial";
}

bool Fighter::Run(double seconds, std::string& error) {
    WorldProbe probe;
    if (!InBattle(probe.Screen())) {
        error = "no battle is running";
        return false;
    }
    bool ok = true;
    for (double played = 0; played < seconds && InBattle(probe.Screen()); played += frameSeconds_) {
        if (!Act(error)) {
            ok = false;
            break;
        }
        stepFrame_();
    }
    LiftAll();
    if (ok && !sawZombie_ && InBattle(probe.Screen())) {
        error = "no zombie came in " + std::to_string(int(seconds)) + " s of battle";
        ok = false;
    }
    return ok;
}

bool Fighter::Act(std::string& error) {
    if (AnswerPrompt()) {
        return true;
    }
    BattleReading reading = BattleReading::Read(WorldProbe().Screen());
    if (reading.camera == nullptr) {
        error = "the battle has no player view to turn";
        return false;
    }
    if (!CheckTurning(reading, error)) {
        return false;
    }
    sawZombie_ = sawZombie_ || !reading.zombies.empty();
    std::optional<Target> target = ChooseTarget(reading);
    if (TakeUpWeapon(reading)) {
        return true;
    }
    bool aimed = Aim(reading, target);
    if (Reload(reading)) {
        return true;
    }
    // The thumb comes off during a reload: a trigger held through it fires nothing after.
    HoldShoot(aimed && !reading.reloading);
    return CheckShooting(aimed && !reading.reloading, error);
}

std::optional<Fighter::Target> Fighter::ChooseTarget(const BattleReading& reading) const {
    glm::vec3 eye = reading.camera->transform().Position();
    std::optional<Target> best;
    int bestRank = 0;
    float bestUrgency = 0;
    // A lower rank goes first, and the nearer of two of one rank; anything in sight before all else.
    auto consider = [&](glm::vec3 point, bool inSight, int rank, Target::Kind kind) {
        // Past the view's limits it cannot be shot however it is turned: as good as out of sight.
        bool reached = !reading.look || reading.look->Reaches(point - eye);
        rank += inSight && reached ? 0 : 10;
        float metres = glm::distance(eye, point);
        float urgency = metres * FlankShare(reading, point - eye);
        if (!best || rank < bestRank || (rank == bestRank && urgency < bestUrgency)) {
            best = Target{point, inSight, kind, metres};
            bestRank = rank;
            bestUrgency = urgency;
        }
    };
    // The weak spot cancels the boss's blow; what it throws hurts unless shot down on the way.
    for (const auto& threat : reading.threats) {
        consider(threat.point, threat.inSight, threat.weakSpot ? 0 : 1,
                 threat.weakSpot ? Target::Kind::WeakSpot : Target::Kind::Thrown);
    }
    // The zombies walk up to the post and strike; the boss stays off and throws.
    for (const auto& zombie : reading.zombies) {
        if (!zombie.awake) {
            continue;
        }
        if (zombie.boss) {
            consider(zombie.aimPoint, zombie.inSight, 3, Target::Kind::Boss);
            continue;
        }
        // Up close the head, worth twice the body, is as easy to hit as the body far off.
        bool head = zombie.head && glm::distance(eye, *zombie.head) < HeadMetres;
        consider(head ? *zombie.head : zombie.aimPoint, zombie.inSight, 2,
                 head ? Target::Kind::Head : Target::Kind::Zombie);
    }
    return best;
}

bool Fighter::Aim(const BattleReading& reading, const std::optional<Target>& target) {
    glm::vec2 window = Window();
    float seconds = float(frameSeconds_);
    glm::vec2 step{0};
    bool aimed = false;
    float most = MaxWidthsPerSecond * seconds * window.x;
    if (target) {
        float width = AngularWidth(*target);
        float off = OffAngle(reading, target->point);
        aimed = target->inSight && off < width;
        bool hurry = target->kind == Target::Kind::WeakSpot || target->kind == Target::Kind::Thrown;
        float rate = hurry ? FlickPerSecond : SteerPerSecond;
        most = (hurry ? FlickWidthsPerSecond : MaxWidthsPerSecond) * seconds * window.x;
        if (reading.look) {
            // Steered by where the view is heading, not where it is: the view eases after the finger,
            // and chasing the lagging picture would overshoot.
            const BattleReading::Look& look = *reading.look;
            glm::vec3 eye = reading.camera->transform().Position();
            glm::vec2 wanted = glm::clamp(look.AnglesOf(target->point - eye), look.least, look.most);
            step = (wanted - look.heading) * look.pixelsPerDegree * (1 - std::exp(-rate * seconds));
        }
        // On a slow target a player holds still, since turning keeps the spread at its widest; a thrown
        // object is followed all the way.
        if (aimed && target->kind != Target::Kind::Thrown && off < width / 2) {
            step = glm::vec2(0);
        }
        // A settled sight before the next round; a shown weak spot or a throw leaves no time to wait.
        aimed = aimed && (hurry || reading.spread <= std::max(SpreadPerWidth * width, reading.leastSpread));
        sweepSeconds_ = 0;
    } else if (reading.look) {
        sweepSeconds_ += frameSeconds_;
        if (sweepSeconds_ > SweepSeconds) {
            sweep_ = -sweep_;
            sweepSeconds_ = 0;
        }
        step = {sweep_ * SweepWidthsPerSecond * seconds * window.x, 0};
    }
    step = glm::length(step) > most ? glm::normalize(step) * most : step;
    if (Steer(step) && reading.timeScale > 0) {
        dragged_ += glm::length(step) / window.x;
    }
    return aimed;
}

float Fighter::FlankShare(const BattleReading& reading, glm::vec3 direction) {
    if (!reading.look) {
        return 1;
    }
    const BattleReading::Look& look = *reading.look;
    float yaw = look.AnglesOf(direction).x;
    float limit = yaw < 0 ? -look.least.x : look.most.x;
    return limit > 0 ? 1 - FlankWeight * std::clamp(std::abs(yaw) / limit, 0.0f, 1.0f) : 1;
}

float Fighter::AngularWidth(const Target& target) {
    float radius = target.kind == Target::Kind::Head       ? HeadRadius
                   : target.kind == Target::Kind::WeakSpot ? WeakSpotRadius
                   : target.kind == Target::Kind::Thrown   ? ThrownRadius
                   : target.kind == Target::Kind::Boss     ? BossRadius
                                                           : ZombieRadius;
    return glm::degrees(std::atan2(radius, std::max(target.metres, 0.1f)));
}

float Fighter::OffAngle(const BattleReading& reading, glm::vec3 point) {
    const engine::Transform& view = reading.camera->transform();
    glm::vec3 line = point - view.Position();
    if (glm::length(line) <= 0) {
        return 0;
    }
    float cosine = glm::dot(view.Forward(), glm::normalize(line));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

bool Fighter::ZombieClose(const BattleReading& reading) {
    glm::vec3 eye = reading.camera->transform().Position();
    return std::any_of(reading.zombies.begin(), reading.zombies.end(),
                       [&](const BattleReading::Zombie& zombie) {
                           // A boss that winds up for a throw or a leap, which lands at the post and strikes
                           // at once.
                           return zombie.attacking || glm::distance(eye, zombie.position) < CloseMetres;
                       });
}

bool Fighter::Reload(const BattleReading& reading) {
    if (reading.reloading || !reading.loaded || reading.reserve.value_or(0) <= 0 ||
        !WorldProbe::FindWidget("Hud.Reload")) {
        return false;
    }
    // An empty magazine at once; a low one while nothing is thrown and nobody is close, as from cover.
    bool low = float(*reading.loaded) < ReloadShare * float(reading.magazine);
    bool calm = reading.threats.empty() && !ZombieClose(reading);
    if (*reading.loaded > 0 && !(low && calm)) {
        return false;
    }
    HoldShoot(false);
    return TapWidget("Hud.Reload");
}

int Fighter::WantedSlot(const BattleReading& reading) {
    auto usable = [&](int slot) { return reading.slots[std::size_t(slot)].usable; };
    // The prompts hand over a melee weapon, which reaches no one from the post, or the heavy one, whose few
    // rounds burst on the cover in front of the post: a player keeps to the main weapon while it has rounds.
    for (int slot : {Main, Special, Heavy}) {
        if (usable(slot)) {
            return slot;
        }
    }
    return Main;
}

bool Fighter::TakeUpWeapon(const BattleReading& reading) {
    sinceSwitch_ += frameSeconds_;
    if (sinceSwitch_ < SwitchSeconds || reading.timeScale <= 0 || !reading.gun) {
        return false;
    }
    int wanted = WantedSlot(reading);
    if (reading.slots[std::size_t(wanted)].gun == *reading.gun) {
        return false;
    }
    HoldShoot(false);
    return TapWidget("Hud.Slot" + std::to_string(wanted + 1));
}

bool Fighter::CheckShooting(bool aimed, std::string& error) {
    auto button = WorldProbe::FindWidget("Hud.Shoot");
    lockedSeconds_ = aimed && !(button && button->usable) ? lockedSeconds_ + frameSeconds_ : 0;
    if (lockedSeconds_ > MostLockedSeconds) {
        error = "the shoot button stayed locked for " + std::to_string(int(MostLockedSeconds)) +
                " s with a zombie under the crosshair";
        return false;
    }
    return true;
}

bool Fighter::AnswerPrompt() {
    auto* ui = Grimhollow::BattleUiManager::Instance();
    if (ui != nullptr && ui->isInShootingTutorial) {
        HoldShoot(false);
        return TapWidget("Hud.Shoot");
    }
    for (auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        bool slotPrompt = ui != nullptr && ui->isInSwitchingTutorial && widget.name.starts_with("Hud.Slot");
        if ((slotPrompt || widget.name.starts_with("Tutorial.")) && widget.usable && TapWidget(widget.name)) {
            return true;
        }
    }
    return false;
}

bool Fighter::CheckTurning(const BattleReading& reading, std::string& error) {
    glm::vec3 forward = reading.camera->transform().Forward();
    float yaw = std::atan2(forward.x, forward.z);
    float pitch = std::asin(std::clamp(forward.y, -1.0f, 1.0f));
    constexpr float Still = 1e-4f; // radians: less is rounding, not a turn
    turned_ =
        turned_ || (haveView_ && (std::abs(yaw - lastYaw_) > Still || std::abs(pitch - lastPitch_) > Still));
    haveView_ = true;
    lastYaw_ = yaw;
    lastPitch_ = pitch;
    if (!turned_ && dragged_ > DragBeforeVerdict) {
        error = "dragging on the free part of the screen does not turn the view";
        return false;
    }
    return true;
}

bool Fighter::Steer(glm::vec2 step) {
    glm::vec2 window = Window();
    glm::vec2 next = look_ + step;
    bool offEdge = next.x < EdgeMargin * window.x || next.x > (1 - EdgeMargin) * window.x ||
                   next.y < EdgeMargin * window.y || next.y > (1 - EdgeMargin) * window.y;
    if (lookDown_ && offEdge) {
        In().InjectPointerUp(LookFinger, look_.x, look_.y);
        lookDown_ = false;
        return false;
    }
    if (!lookDown_) {
        PlaceLookFinger(step.x);
        return false;
    }
    look_ = next;
    In().InjectPointerMove(LookFinger, look_.x, look_.y);
    return true;
}

bool Fighter::PlaceLookFinger(float towardsX) {
    // Start on the side away from where the finger is heading, so the drag has room; the middle row first.
    static constexpr std::array<float, 5> columns{0.2f, 0.35f, 0.5f, 0.65f, 0.8f};
    static constexpr std::array<float, 3> rows{0.5f, 0.35f, 0.65f};
    glm::vec2 window = Window();
    for (float row : rows) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            float column = towardsX < 0 ? columns[columns.size() - 1 - i] : columns[i];
            if (IsFree(column * window.x, row * window.y)) {
                look_ = {column * window.x, row * window.y};
                In().InjectPointerDown(LookFinger, look_.x, look_.y);
                lookDown_ = true;
                return true;
            }
        }
    }
    return false;
}

void Fighter::HoldShoot(bool hold) {
    if (hold == shooting_) {
        return;
    }
    if (!hold) {
        In().InjectPointerUp(ShootFinger, shootAt_.x, shootAt_.y);
        shooting_ = false;
        return;
    }
    auto button = WorldProbe::FindWidget("Hud.Shoot");
    if (button && WorldProbe::Reachable(*button)) {
        shootAt_ = {button->rect.CenterX(), button->rect.CenterY()};
        In().InjectPointerDown(ShootFinger, shootAt_.x, shootAt_.y);
        shooting_ = true;
    }
}

bool Fighter::TapWidget(const std::string& name) {
    auto widget = WorldProbe::FindWidget(name);
    if (!widget || !widget->usable || !WorldProbe::Reachable(*widget)) {
        return false;
    }
    if (name.starts_with("Hud.Slot")) {
        sinceSwitch_ = 0;
    }
    In().InjectPointerDown(TapFinger, widget->rect.CenterX(), widget->rect.CenterY());
    stepFrame_();
    In().InjectPointerUp(TapFinger, widget->rect.CenterX(), widget->rect.CenterY());
    return true;
}

void Fighter::LiftAll() {
    HoldShoot(false);
    if (lookDown_) {
        In().InjectPointerUp(LookFinger, look_.x, look_.y);
        lookDown_ = false;
    }
    stepFrame_();
}

} // namespace runner
