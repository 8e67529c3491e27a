#pragma once

#include "framework/common/GameDefine.h"
#include "framework/singletons/GlobalReference.h"

#include <vector>

namespace engine {
class Camera;
}

namespace Grimhollow {

class CanvasBuff;
class GunList;
class PlayerHealth;
class TouchLook;
class WeaponSelector;
class WeaponTrigger;

/// The player at the post: holds the game mode and links what the player is made of (health, HUD,
/// weapon rack, trigger, look), shows and hides the HUD, picks the battle's weapon and revives.
class Player : public Tolvane::GlobalReference<Player> {
public:
    /// Seconds without damage after a revive.
    static constexpr float ReviveImmuneTime = 1;

    Tolvane::GameDefine::EGameMode gameMode = Tolvane::GameDefine::EGameMode::Normal;
    engine::Ref<PlayerHealth> playerHealth;
    /// The battle HUD's canvas object.
    engine::Ref<engine::GameObject> canvasHud;
    /// The full-screen overlay of the buffs (the divine shield's energy tint).
    engine::Ref<CanvasBuff> canvasBuff;
    engine::Ref<WeaponSelector> weaponSelector;
    engine::Ref<WeaponTrigger> weaponTrigger;
    engine::Ref<TouchLook> touchLook;
    /// The view-limit markers: [0] at the left yaw limit, [1] at the right one.
    std::vector<engine::Ref<engine::Transform>> protectors;
    /// Follows the view's yaw only: where zombies aim at the player's front.
    engine::Ref<engine::Transform> lookForward;
    engine::Ref<GunList> gunList;
    engine::Ref<engine::Camera> cameraMain;
    /// Where the male boss lands when it leaps at the player: alone, or in a wave with the female.
    engine::Ref<engine::Transform> pivotBossAppear, pivotTwoBossAppear;
    /// The boss weak spot now open (the test bot aims at it); empty when none is.
    engine::Ref<engine::Transform> weaknessOfBoss;

    bool IsNormalMode() const { return gameMode == Tolvane::GameDefine::EGameMode::Normal; }
    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// The lobby: the selected weapon in the hands, without the HUD.
    void ShowHandOnly();
    /// The trial weapon when one is lent, else the main slot's, becomes the one raised at the start.
    void CheckWeaponForBattle();
    /// Full health, full ammunition and a moment without damage.
    void Resurrect();
    /// Every gun's hand and gun animators run in real time (a boss's slow motion) or in game time.
    void UpdateAnimatorMode(bool unscaledTime);

protected:
    void OnUpdate() override;
};

} // namespace Grimhollow
