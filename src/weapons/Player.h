#pragma once

#include "engine/core/Signal.h"
#include "framework/common/GameDefine.h"
#include "framework/singletons/GlobalReference.h"

/// The player's hit points.
class PlayerHealth : public engine::Component {
public:
    /// Raised once when the hit points drop below 1.
    engine::Signal<> OnDie;
};

/// The weapon rack.
class WeaponSelector : public engine::Component {
public:
    /// Raises the weapon chosen for the battle.
    void ActivateCurrentWeapon();
};

/// The player at the post: health, HUD, weapons and the game mode.
class Player : public Tolvane::GlobalReference<Player> {
public:
    Tolvane::GameDefine::EGameMode gameMode = Tolvane::GameDefine::EGameMode::Normal;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<WeaponSelector> weaponSelector;

    /// The battle HUD hidden.
    void Hide();
    /// The battle HUD and the weapon shown.
    void Show();
    void SetActive(bool active);
    /// Chooses the weapon in hand: a pending one-battle trial gun, else the main one.
    void CheckWeaponForBattle();
};
