#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <string>

namespace Grimhollow {

/// The overlay that teaches the controls in the first two battles. Day one: turn the view far enough
/// (the wave waits for it), then a shoot prompt if no shot came within a few seconds, then a prompt to
/// switch weapons. Day two: one prompt to raise the heavy weapon. A prompt freezes play and leaves only
/// the button to press usable; the overlay itself lets drags and that button through.
class TutorialMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> aimTutorial, shootTutorial, switchTutorial;
    engine::Ref<engine::RectTransform> aimBackground, aimText, dragIcon;
    engine::Ref<engine::RectTransform> shootBackground, shootText, tapIcon, shootHighlight;
    engine::Ref<engine::RectTransform> switchBackground, switchText, switchHighlight;
    engine::Ref<engine::RectTransform> shootButtonPos, gunButtonPos;

    /// Degrees the view must turn to end the aim step. Well inside the first day's view limits (60 to
    /// each side), so a player who turns to either side gets there; larger makes the step a chore.
    float minimumAngle = 20;
    float timeBeforeShootTut = 5;      ///< seconds of game time after the aim step
    float timeBeforeSwitchPrompt = 10; ///< seconds of game time after the aim step

    bool hasShownAimingTut = false, hasShownShootingTut = false, hasShownSwitchingTut = false;
    bool disableSwitchTut = false;
    float startWaveTime = 0;
    bool hasStarted = false;

    void ShowAimTutorial();
    void HideAimTutorial();
    void ShowShootTutorial();
    void HideShootingTutorial();
    /// `index` is a HUD weapon slot, 0 main to 3 heavy.
    void ShowSwitchGunTutorial(int index);
    void HideSwitchGunTutorial();
    /// Slot `index` can be switched to: the weapon equipped there is owned, not the one in hand, and
    /// has ammunition.
    bool CanSwitchGun(int index) const;
    void CaptureTutorialStartTime(const std::string& tutorialStep);

    /// Degrees between the look rig's rotation and its rest.
    static float TurnedAngle();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void Closed();
    void ApplyLock();
    int promptedSlot_ = -1;
    glm::vec2 dragRest_{0};
    bool dragRestTaken_ = false;
};

} // namespace Grimhollow
