#pragma once

#include "framework/singletons/GlobalReference.h"

#include <glm/vec3.hpp>

#include <cstdint>

class ZombieHealth;
class ZombieMovement;
class ZombieEndlessMovement;
class ZombieAttack;
class AttackPointManager;

/// A pooled zombie: inactive and Available in its pool, Live from Respawn until it dies, then Dead.
class Zombie : public engine::Component {
public:
    enum class ZombieState { Available = 0, Live = 1, Dead = 2 };

    ZombieState zombieState = ZombieState::Available;
    std::int64_t Gold = 0;
    bool isInHole = false;
    bool isSummond = false;
    int indexPostionOfBoss = 0;

    /// 0-based kind: the index of its pool.
    int ZombieType() const { return zombieType_; }
    void ZombieType(int type) { zombieType_ = type; }

    ZombieHealth* zombieHealth() const;
    ZombieMovement* zombieMovement() const;
    ZombieEndlessMovement* zombieEndlessMovement() const;
    ZombieAttack* zombieAttack() const;

    /// Brings the pooled zombie to life at `newPos`; `spawnType` picks the entrance animation.
    void Respawn(glm::vec3 newPos, int spawnType);

private:
    int zombieType_ = 0;
};

/// The zombie's hit points.
class ZombieHealth : public engine::Component {
public:
    float originalHealthPoint = 100;
    /// Back to the maximum.
    void Refill();
    /// Back to the pool: Available and inactive.
    void Despawn();
};

/// Walks to an attack point near the player.
class ZombieMovement : public engine::Component {
public:
    float BaseSpeed = 1;
    engine::Ref<AttackPointManager> attackPointManager;
};

/// Walks past the player to an exit (goldrush).
class ZombieEndlessMovement : public engine::Component {
public:
    float BaseSpeed = 1;
    void SetDestination(engine::Transform* destination);
};

class ZombieAttack : public engine::Component {
public:
    int AttackDamage = 0;
};

/// Hands the live zombies places around the player.
class AttackPointManager : public Tolvane::GlobalReference<AttackPointManager> {
public:
    void BookTicket(Zombie& zombie);
};
