#pragma once

#include "engine/core/Ref.h"
#include "framework/common/GameDefine.h"
#include "framework/singletons/GlobalReference.h"

namespace engine {
class Transform;
}
class PlayerHealth;
class WeaponSelector;

/// The player: its health, weapon rack and the game mode of the battle.
class Player : public Tolvane::GlobalReference<Player> {
public:
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<WeaponSelector> weaponSelector;
    /// Where the view looks from.
    engine::Ref<engine::Transform> lookForward;
    Tolvane::GameDefine::EGameMode gameMode = Tolvane::GameDefine::EGameMode::Normal;
};
