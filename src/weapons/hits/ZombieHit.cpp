/*
 * Turns a ray hit into damage in two steps that share one impact. AimImpact must run first, as it
 * stores the hit and the root transform; HurtZombie then looks up the zombie's components on that
 * root, and the body part on the collider itself.
 */
#include "weapons/hits/ZombieHit.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

bool AimImpact(ShootingMechanism::Impact& impact, const engine::RaycastHit& hit) {
    impact.hit = hit;
    auto* zombie = hit.gameObject().GetComponentInParent<Zombie>();
    impact.transform = zombie != nullptr ? &zombie->transform() : &hit.transform();
    return zombie != nullptr;
}

ZombieHealth* HurtZombie(ShootingMechanism& weapon, ShootingMechanism::Impact& impact, int damage,
                         bool isNoDie) {
    engine::GameObject& target = impact.transform->gameObject();
    if (target.GetComponent<ZombieMovement>() == nullptr ||
        target.GetComponent<engine::Animator>() == nullptr) {
        return nullptr;
    }
    auto* health = target.GetComponent<ZombieHealth>();
    impact.part = impact.hit.gameObject().GetComponent<ZombieBodyPart>();
    // The part stays written in the impact even when the hit is refused here.
    if (health == nullptr || !health->IsAlive() || !impact.part) {
        return nullptr;
    }
    health->TakeDamageByBodyPart(impact, damage, isNoDie, nullptr, -1);
    // Comes after the damage, so that the health passed on already shows whether this hit killed.
    weapon.CheckKillFeedback(impact, *health, 1);
    return health;
}

} // namespace Grimhollow
