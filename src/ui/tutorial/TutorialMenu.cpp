/*
 * Teaches turning the view, firing and changing guns through three prompts while the saved wave is
 * 0 or 1. OnUpdate closes the aim prompt once the view has turned far enough, and that starts the
 * clock by which the shoot and switch prompts are timed. The Show methods raise a flag in
 * BattleUiManager, lock the HUD, reveal a page and start looping tweens; the Hide methods undo
 * this and finish in Closed. ApplyLock reads the shoot and switch flags again in each late update.
 * Those two prompts stop game time, while the aim prompt lets it run.
 */
#include "ui/tutorial/TutorialMenu.h"

#include "weapons/player/TouchLook.h"

#include "battle/bot/BotManager.h"
#include "battle/spawn/SpawnZombies.h"
#include "data/UserData.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "services/tracking/TrackingDataCollector.h"
#include "services/tracking/TrackingEventMapper.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

namespace {

using Tracking = Tolvane::Tracking::TrackingDataCollector;

BattleUiManager* Ui() {
    return BattleUiManager::Instance();
}

HudMenu* Hud() {
    return HudMenu::Instance();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// Interface tweens on real time, so they move while a prompt has frozen the game.
/// Moves `marker` so that its centre lies on `target`'s, plus `offset` window pixels; the two may sit
/// on different canvases (the HUD's buttons and the overlay).
void MoveOnto(engine::RectTransform& marker, const engine::RectTransform& target, glm::vec2 offset = {0, 0}) {
    engine::UiRect to = target.WindowRect(), from = marker.WindowRect();
    glm::vec2 scale = marker.ComputePlacement().scale;
    if (scale.x == 0 || scale.y == 0) {
        return;
    }
    // The offset is in window pixels and anchoredPosition in the marker's own units, hence the
    // division: a gap of 100 pixels at scale 2 moves it by 50.
    glm::vec2 delta{to.CenterX() - from.CenterX() + offset.x, to.CenterY() - from.CenterY() + offset.y};
    marker.anchoredPosition += delta / scale;
}

// The shared group is what lets Closed stop the endless loops with one call.
engine::Tween Animate(engine::Tween tween, engine::Transform& target) {
    tween.WithClock(engine::TimeBase::Real).InGroup(engine::TweenGroup::Interface).WithTarget(target);
    return tween;
}

/// The page slides in from `fromX` (reference units) and its text swells to `textScale` and back, looping.
void AnimTutorial(engine::RectTransform* background, engine::RectTransform* text, float fromX,
                  float textScale) {
    if (background != nullptr && fromX != 0) {
        // The resting place is read before the shift because the tween must end there: with fromX
        // -1060 the page starts 1060 units to the left.
        glm::vec2 rest = background->anchoredPosition;
        background->anchoredPosition.x = rest.x + fromX;
        Animate(engine::Tween::To(&background->anchoredPosition, rest, 0.4f), background->transform())
            .WithEase(engine::Ease::OutCubic);
    }
    if (text != nullptr) {
        // Starting from 1 makes the swing run between 1 and textScale even if an earlier loop was
        // stopped halfway.
        text->transform().SetLocalScale(glm::vec3(1));
        Animate(engine::TransformTweens::Scale(text->transform(), textScale, 0.6f), text->transform())
            .WithLoops(-1, engine::LoopMode::Yoyo);
    }
}

void AnimHighlightBox(engine::RectTransform* box, float scale) {
    if (box != nullptr) {
        box->transform().SetLocalScale(glm::vec3(1));
        Animate(engine::TransformTweens::Scale(box->transform(), scale, 0.45f), box->transform())
            .WithLoops(-1, engine::LoopMode::Yoyo);
    }
}

/// The hand taps: it sits on the highlight, presses and lifts, over and over.
void AnimTapMotion(engine::RectTransform* hand, engine::RectTransform* box, float scale) {
    if (hand == nullptr) {
        return;
    }
    if (box != nullptr) {
        MoveOnto(*hand, *box, {40, -50});
    }
    hand->transform().SetLocalScale(glm::vec3(scale));
    Animate(engine::TransformTweens::Scale(hand->transform(), 1.0f, 0.35f), hand->transform())
        .WithLoops(-1, engine::LoopMode::Yoyo);
}

/// The hand drags sideways by `distance` and starts over: the gesture that turns the view.
void AnimDragMotion(engine::RectTransform* hand, glm::vec2 rest, float distance) {
    if (hand == nullptr) {
        return;
    }
    // A drag that was cut short leaves the hand part way, so it goes back to rest before the tween
    // takes its start.
    hand->anchoredPosition = rest;
    Animate(engine::Tween::To(&hand->anchoredPosition, rest + glm::vec2(distance, 0), 1.4f),
            hand->transform())
        .WithEase(engine::Ease::InOutSine)
        .WithLoops(-1, engine::LoopMode::Restart);
}

// The running speed comes from BotManager and need not be 1, so unfreezing asks for it instead of
// setting 1.
void ResumePlay() {
    engine::Time::SetScale(BotManager::PlayTimeScale());
}

} // namespace

float TutorialMenu::TurnedAngle() {
    // The look rig is the object the touch look turns; the camera shake sits between it and the camera.
    auto* player = Player::Instance();
    if (player == nullptr || !player->touchLook) {
        return 0;
    }
    glm::quat rotation = player->touchLook->transform().LocalRotation();
    // The dot product with the identity is the cosine of half the angle; the absolute value treats
    // a quaternion and its negative as the same rotation, and the cap at 1 keeps acos in range. A
    // turn of 30 degrees gives cos 15 = 0.966, and so 30 again below.
    float dot = std::min(1.0f, std::abs(glm::dot(rotation, glm::quat(1, 0, 0, 0))));
    // Turns under about 0.16 degrees count as none.
    if (dot >= 1 - 1e-6f) {
        return 0;
    }
    return glm::degrees(2 * std::acos(dot));
}

// Takes a HUD slot and asks whether a switch there would work: it must map to a rack place other
// than the gun in hand, and that gun must be unlocked and have ammunition.
bool TutorialMenu::CanSwitchGun(int index) const {
    auto* player = Player::Instance();
    int rackIndex = HudMenu::RackIndexOfSlot(index);
    if (player == nullptr || !player->weaponSelector || rackIndex < 0 ||
        rackIndex == player->weaponSelector->selectedIndex) {
        return false;
    }
    const Gun& gun = *player->weaponSelector->guns[std::size_t(rackIndex)];
    return !gun.spec->IsLocked() && !gun.OutOfAmmo();
}

void TutorialMenu::CaptureTutorialStartTime(const std::string& tutorialStep) {
    Tracking::SetTrackingData("TutorialStep", tutorialStep);
    Tracking::SetTrackingData("TutorialStartTime", Tracking::GetValue("TimeStamp"));
}

// Common end of the three prompts. Their loops repeat without limit, so they run until the group
// is cancelled here; the result is recorded before completion is reported.
void TutorialMenu::Closed() {
    engine::Tweens::CancelGroup(engine::TweenGroup::Interface);
    Tracking::SetTrackingData("TutorialResult", "True");
    Tolvane::Tracking::TrackingEventMapper::NotifyTutorialComplete();
}

void TutorialMenu::ShowAimTutorial() {
    if (auto* ui = Ui()) {
        ui->isInAimingTutorial = true;
        ui->isInShootingTutorial = false;
    }
    if (auto* hud = Hud()) {
        hud->LockAllButtons();
    }
    SetActive(shootTutorial, false);
    SetActive(aimTutorial, true);
    CaptureTutorialStartTime("Aim");
    AnimTutorial(aimBackground.Get(), aimText.Get(), -1060, 1.12f);
    // The rest position is taken once, before the first drag moves the icon; a later reading could
    // catch it in mid-drag.
    if (dragIcon && !dragRestTaken_) {
        dragRest_ = dragIcon->anchoredPosition;
        dragRestTaken_ = true;
    }
    AnimDragMotion(dragIcon.Get(), dragRest_, -500);
}

void TutorialMenu::HideAimTutorial() {
    if (auto* ui = Ui()) {
        ui->isInAimingTutorial = false;
    }
    if (auto* hud = Hud()) {
        hud->UnlockAllButtons();
    }
    hasShownAimingTut = true;
    SetActive(aimTutorial, false);
    Closed();
    // The delays of the next two prompts count from here, and hasStarted lets OnUpdate begin
    // checking them.
    startWaveTime = float(engine::Time::Now());
    hasStarted = true;
    if (auto* hud = Hud()) {
        hud->ShowWaveDay();
    }
    if (auto* spawner = SpawnZombies::Instance()) {
        spawner->Resume();
    }
}

void TutorialMenu::ShowShootTutorial() {
    engine::Time::SetScale(0);
    if (auto* ui = Ui()) {
        ui->isInShootingTutorial = true;
    }
    promptedSlot_ = -1;
    // Locks at once instead of waiting for the late update; it needs the flag set above.
    ApplyLock();
    SetActive(shootTutorial, true);
    CaptureTutorialStartTime("Shoot");
    hasShownShootingTut = true;
    auto* hud = Hud();
    if (hud != nullptr && hud->shootButton && shootButtonPos) {
        if (auto* rect = hud->shootButton->gameObject().GetComponent<engine::RectTransform>()) {
            MoveOnto(*shootButtonPos, *rect);
        }
    }
    AnimTutorial(shootBackground.Get(), shootText.Get(), 0, 1.12f);
    AnimHighlightBox(shootHighlight.Get(), 1.1f);
    AnimTapMotion(tapIcon.Get(), shootHighlight.Get(), 1.2f);
}

void TutorialMenu::HideShootingTutorial() {
    ResumePlay();
    if (auto* ui = Ui()) {
        ui->isInShootingTutorial = false;
    }
    if (auto* hud = Hud()) {
        hud->UnlockAllButtons();
    }
    SetActive(shootTutorial, false);
    Closed();
}

void TutorialMenu::ShowSwitchGunTutorial(int index) {
    // A refusal leaves time, flags and HUD untouched.
    if (!CanSwitchGun(index)) {
        return;
    }
    engine::Time::SetScale(0);
    if (auto* ui = Ui()) {
        ui->isInSwitchingTutorial = true;
    }
    promptedSlot_ = index;
    ApplyLock();
    SetActive(switchTutorial, true);
    CaptureTutorialStartTime("SwitchGun");
    hasShownSwitchingTut = true;
    auto* hud = Hud();
    if (hud != nullptr && gunButtonPos && hud->gunToogles[std::size_t(index)]) {
        // The slot itself: its first child is only the lit bar along its foot.
        auto& toggle = hud->gunToogles[std::size_t(index)]->gameObject();
        if (auto* rect = toggle.GetComponent<engine::RectTransform>()) {
            MoveOnto(*gunButtonPos, *rect);
        }
    }
    AnimTutorial(switchBackground.Get(), switchText.Get(), 0, 1.12f);
    AnimHighlightBox(switchHighlight.Get(), 1.1f);
}

void TutorialMenu::HideSwitchGunTutorial() {
    ResumePlay();
    if (auto* ui = Ui()) {
        ui->isInSwitchingTutorial = false;
    }
    promptedSlot_ = -1;
    if (auto* hud = Hud()) {
        hud->UnlockAllButtons();
    }
    SetActive(switchTutorial, false);
    Closed();
}

void TutorialMenu::ApplyLock() {
    auto* ui = Ui();
    auto* hud = Hud();
    if (ui == nullptr || hud == nullptr) {
        return;
    }
    if (ui->isInShootingTutorial) {
        // Everything is locked first and the one wanted control opened after it; the other order
        // would lock that too. If both flags are up, the shoot prompt wins.
        hud->LockAllButtons();
        hud->UnlockShootButton();
    } else if (ui->isInSwitchingTutorial) {
        hud->LockAllButtons();
        hud->UnlockGun(promptedSlot_);
    }
}

void TutorialMenu::OnLateUpdate() {
    // After every frame hook: widgets that refresh the HUD's buttons each frame (the reload bar makes
    // fire and reload usable again) must not undo a prompt's lock.
    ApplyLock();
}

void TutorialMenu::OnUpdate() {
    int day = UserData::CurrentWave().Value();
    // Past the first two days, or with a bot playing, the object turns itself off; time is resumed
    // first in case a prompt had stopped it.
    if ((day != 0 && day != 1) || BotManager::IsBotPlaying()) {
        ResumePlay();
        gameObject().SetActive(false);
        return;
    }
    if (hasShownAimingTut && hasShownShootingTut && hasShownSwitchingTut) {
        return;
    }
    auto* ui = Ui();
    if (ui != nullptr && ui->isInAimingTutorial && TurnedAngle() >= minimumAngle && aimTutorial &&
        aimTutorial->ActiveSelf()) {
        HideAimTutorial();
    }
    if (!hasStarted) {
        return;
    }
    float since = float(engine::Time::Now()) - startWaveTime;
    // A player who has already fired is not shown how.
    if (ui != nullptr && !ui->hasShot && since >= timeBeforeShootTut && !hasShownShootingTut) {
        ShowShootTutorial();
    }
    if (since >= timeBeforeSwitchPrompt && !hasShownSwitchingTut && !disableSwitchTut) {
        // Set before the attempt, so slot 1 is tried once even when ShowSwitchGunTutorial refuses
        // it.
        disableSwitchTut = true;
        ShowSwitchGunTutorial(1);
    }
}

} // namespace Grimhollow
