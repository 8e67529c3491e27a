#pragma once

#include "framework/common/GameDefine.h"
#include "framework/singletons/GlobalReference.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace Grimhollow {

class CanvasBuff;
class GunList;
class PlayBehitEffect2D;
class PlayerHealth;
class SecondWeaponSelector;
class TouchLook;
class WeaponSelector;
class WeaponTrigger;

/// The player at the post: holds the game mode and links what the player is made of (health, HUD,
/// weapon rack, trigger, look), shows and hides the HUD, picks the battle's weapon and revives.
class Player : public Tolvane::GlobalReference<Player> {
public:
    /// Seconds without damage after a revive.
    static constexpr float ReviveImmuneTime = 1;
    /// The revive's rocket: metres above the player it starts from, its blast and its reach, enough to
    /// clear every zombie round the post.
    static constexpr float ProtectRocketHeight = 10;
    static constexpr int ProtectRocketDamage = 200000;
    static constexpr float ProtectRocketRadius = 5;

    Tolvane::GameDefine::EGameMode gameMode = Tolvane::GameDefine::EGameMode::Normal;
    engine::Ref<PlayerHealth> playerHealth;
    /// The scratches a blow leaves on the screen; none without a hit overlay.
    engine::Ref<PlayBehitEffect2D> behitEffect;
    /// The battle HUD's canvas object.
    engine::Ref<engine::GameObject> canvasHud;
    /// The full-screen overlay of the buffs (the divine shield's energy tint).
    engine::Ref<CanvasBuff> canvasBuff;
    engine::Ref<WeaponSelector> weaponSelector;
    /// The dual pistols' left hand; none when the rig has no separate left-hand weapon.
    engine::Ref<SecondWeaponSelector> secondWeaponSelector;
    engine::Ref<WeaponTrigger> weaponTrigger;
    engine::Ref<TouchLook> touchLook;
    /// The pool tag of the rocket a revive drops on the zombies round the player.
    std::string protectRocket = "Rocket";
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
    /// Full health, full ammunition, a moment without damage and a rocket that clears the post.
    void Resurrect();
    /// Every gun's hand and gun animators run in real time (a boss's slow motion) or in game time.
    void UpdateAnimatorMode(bool unscaledTime);

protected:
    void OnUpdate() override;

private:
    void DropProtectRocket();
};

} // namespace Grimhollow
