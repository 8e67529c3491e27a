// Stands in for the zombie actor until it lands: a zombie is placed, lives, and goes back to its pool.
#include "battle/zombie/Zombie.h"

#include "engine/scene/GameObject.h"

ZombieHealth* Zombie::zombieHealth() const {
    return gameObject().GetComponent<ZombieHealth>();
}
ZombieMovement* Zombie::zombieMovement() const {
    return gameObject().GetComponent<ZombieMovement>();
}
ZombieEndlessMovement* Zombie::zombieEndlessMovement() const {
    return gameObject().GetComponent<ZombieEndlessMovement>();
}
ZombieAttack* Zombie::zombieAttack() const {
    return gameObject().GetComponent<ZombieAttack>();
}

void Zombie::Respawn(glm::vec3 newPos, int) {
    transform().SetPosition(newPos);
    zombieState = ZombieState::Live;
}

void ZombieHealth::Refill() {}

void ZombieHealth::Despawn() {
    if (auto* zombie = gameObject().GetComponent<Zombie>()) {
        zombie->zombieState = Zombie::ZombieState::Available;
    }
    gameObject().SetActive(false);
}

void ZombieEndlessMovement::SetDestination(engine::Transform*) {}

void AttackPointManager::BookTicket(Zombie&) {}
