/*
 * Decides where each booked zombie should walk so that a crowd spreads round its target. Every
 * half second the booked zombies are sorted by distance and numbered with tickets, and the nearest
 * are given attack slots. GetTargetPoint then turns a ticket into a position: a slot's own point
 * for a low ticket, otherwise a place on a ring further out. Zombies have to be booked again after
 * a reset, which empties the bookings.
 */
#include "battle/zombie/AttackPointManager.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieMovement.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/player/Player.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Grimhollow {

void AttackPointManager::OnStart() {
    // Holder i belongs to attack point i, and GetTargetPoint relies on the two lists matching, so
    // the points must be in place before the start.
    attackZombies.assign(attackPoints.size(), {});
}

void AttackPointManager::BookTicket(Zombie& zombie) {
    if (std::find(zombies_.begin(), zombies_.end(), engine::Ref<Zombie>(zombie)) == zombies_.end()) {
        zombies_.emplace_back(zombie);
    }
}

TargetPoint AttackPointManager::ClaimAvailableTargetPoint() {
    bool goldrush = player && player->gameMode == Tolvane::GameDefine::EGameMode::Goldrush;
    return TargetPoint{goldrush || !player ? engine::Ref<engine::Transform>(transform())
                                           : engine::Ref<engine::Transform>(player->transform())};
}

int AttackPointManager::AddAttack(Zombie& z) {
    int free = -1;
    for (int i = 0; i < int(attackZombies.size()); ++i) {
        if (attackZombies[i].Get() == &z) {
            return i;
        }
        // The free slot is only remembered here, because `z` may still hold a later one; taking it
        // at once could give a zombie two slots.
        if (free < 0 && !attackZombies[i]) {
            free = i;
        }
    }
    if (free >= 0) {
        attackZombies[free] = engine::Ref<Zombie>(z);
    }
    return free;
}

glm::vec3 AttackPointManager::GetTargetPoint(Zombie& z) {
    int k = z.zombieMovement->ticket;
    if (k < Amount) {
        for (std::size_t i = 0; i < attackZombies.size(); ++i) {
            if (attackZombies[i].Get() == &z) {
                return attackPoints[i]->Position();
            }
        }
    }
    // Rings hold 4, 6, 8 and so on with the default sizes. Ticket 11 leaves 7 after the first ring
    // and 1 after the second, so it lands on ring 2, which is 0.5 + 2 * 2 = 4.5 metres from the
    // target.
    int ring = 0;
    for (int n = Amount; k >= n; n += Inc) {
        k -= n;
        ++ring;
    }
    glm::vec3 target = z.zombieMovement->targetPoint->Value->Position();
    glm::vec3 away = z.transform().Position() - target;
    away.y = 0;
    // A zombie standing exactly on its target has no direction to normalize, so it gets a fixed
    // one.
    away = glm::length(away) > 0 ? glm::normalize(away) : glm::vec3(0, 0, 1);
    return target + away * (0.5f + Distance * float(ring));
}

void AttackPointManager::CleanInactiveZombies() {
    std::erase_if(zombies_,
                  [](const engine::Ref<Zombie>& z) { return !z || !z->gameObject().ActiveInHierarchy(); });
    // The tickets read here are those of the previous ranking. A zombie keeps the same slot for as
    // long as it stays among the first `Amount`, rather than changing points at every ranking.
    for (auto& holder : attackZombies) {
        if (holder &&
            (!holder->gameObject().ActiveInHierarchy() || holder->zombieMovement->ticket >= Amount)) {
            holder = {};
        }
    }
}

void AttackPointManager::Rank() {
    CleanInactiveZombies();
    sortedZombies = zombies_;
    // Stable, so zombies at equal distances keep their booking order and do not swap tickets. The
    // cleaning above has dropped the empty references, which the comparison does not check for.
    std::stable_sort(sortedZombies.begin(), sortedZombies.end(), [](const auto& a, const auto& b) {
        return a->zombieMovement->DistanceToAttackPointManager <
               b->zombieMovement->DistanceToAttackPointManager;
    });
    for (int i = 0; i < int(sortedZombies.size()); ++i) {
        sortedZombies[i]->zombieMovement->ticket = i;
    }
    std::size_t slots = std::min(attackPoints.size(), sortedZombies.size());
    for (std::size_t i = 0; i < slots; ++i) {
        AddAttack(*sortedZombies[i]);
    }
}

void AttackPointManager::OnUpdate() {
    bool normal = !player || player->gameMode == Tolvane::GameDefine::EGameMode::Normal;
    if (normal && !player) {
        return; // nothing to rank round until the next reset finds the player
    }
    time -= engine::Time::Delta();
    if (time > 0) {
        return;
    }
    time = RankingInterval;
    Rank();
}

void AttackPointManager::Reset(ResetMode /*mode*/) {
    player = engine::World::Get().FindObjectOfType<Player>();
    zombies_.clear();
}

} // namespace Grimhollow
