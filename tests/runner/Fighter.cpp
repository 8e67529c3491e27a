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

/// Share of the crosshair's distance to the target the look finger covers each frame. Higher turns
/// faster but overshoots, since the view eases after the finger.
constexpr float SteerGain = 0.12f;
/// Window widths the look finger moves at most each frame (about 1.1 widths a second at 60 fps).
constexpr float MaxStepWidths = 0.018f;
/// Window widths a frame the view drifts while searching for zombies, and seconds before turning back.
constexpr float SweepWidths = 0.006f;
constexpr double SweepSeconds = 2.5;
/// Window heights from the crosshair within which the target counts as under it.
constexpr float ShootRadiusHeights = 0.05f;
/// Within this distance of the target (in window heights) the view is held still while shooting.
constexpr float HoldStillHeights = 0.02f;
/// Window widths of drag, while the game runs, after which a view that never turned is a fault.
constexpr float DragBeforeVerdict = 0.5f;
/// Seconds with a zombie under the crosshair and the shoot button locked after which the fight gives up.
constexpr double MostLockedSeconds = 10;
/// Seconds between two slot taps of the fight's own, so a switch's lowering and raising can play out.
constexpr double SwitchSeconds = 1.5;
/// The look finger stays this share of the window away from its edges.
constexpr float EdgeMargin = 0.04f;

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
    if (BackToMainWeapon(reading)) {
        return true;
    }
    const BattleReading::Zombie* target = reading.Nearest();
    sawZombie_ = sawZombie_ || target != nullptr;
    glm::vec2 window = Window();
    glm::vec2 step{0};
    bool aimed = false;
    if (target != nullptr) {
        glm::vec3 at = reading.camera->WorldToViewportPoint(target->aimPoint);
        glm::vec2 offset = (glm::vec2(at.x, at.y) - 0.5f) * window;
        // Behind the view its picture is mirrored: turn the shorter way round at full speed instead.
        step = at.z > 0 ? offset * SteerGain : glm::vec2(offset.x < 0 ? -window.x : window.x, 0);
        aimed = at.z > 0 && target->inSight && glm::length(offset) < ShootRadiusHeights * window.y;
        // On target, a player holds still: turning keeps the spread at its widest.
        if (aimed && glm::length(offset) < HoldStillHeights * window.y) {
            step = glm::vec2(0);
        }
        sweepSeconds_ = 0;
    } else {
        sweepSeconds_ += frameSeconds_;
        if (sweepSeconds_ > SweepSeconds) {
            sweep_ = -sweep_;
            sweepSeconds_ = 0;
        }
        step = {sweep_ * SweepWidths * window.x, 0};
    }
    float most = MaxStepWidths * window.x;
    step = glm::length(step) > most ? glm::normalize(step) * most : step;
    if (Steer(step) && reading.timeScale > 0) {
        dragged_ += glm::length(step) / window.x;
    }
    if (reading.loaded && *reading.loaded == 0 && reading.reserve.value_or(0) > 0 &&
        WorldProbe::FindWidget("Hud.Reload")) {
        HoldShoot(false);
        TapWidget("Hud.Reload");
        return true;
    }
    HoldShoot(aimed);
    return CheckShooting(aimed, error);
}

bool Fighter::BackToMainWeapon(const BattleReading& reading) {
    sinceSwitch_ += frameSeconds_;
    if (sinceSwitch_ < SwitchSeconds || reading.timeScale <= 0 || !reading.gun) {
        return false;
    }
    // The prompts hand over a melee weapon, which reaches no one from the post, or the heavy one, whose few
    // rounds burst at arm's length: a player goes back to the main weapon.
    auto main = WorldProbe().Value("EquippedMainWeapon");
    if (!main || *main == std::to_string(*reading.gun)) {
        return false;
    }
    HoldShoot(false);
    return TapWidget("Hud.Slot1");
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
