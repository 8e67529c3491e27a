/*
 * Strikes a chain of zombies and barrels with lightning, starting from a given centre.
 * SpawnWithPoints lists the possible targets, moves them one at a time into hitObjects, nearest
 * first from the last point reached, then damages them and draws the bolts. The chain is complete
 * before any damage is dealt. Without spreading it stays empty, and just the bolt from the manager
 * to the centre is drawn.
 */
#include "weapons/lightning/LightningManager.h"

#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/hits/HitBurst.h"
#include "weapons/lightning/LighttingEffect.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

engine::Transform& LightningManager::FindHitPoint(Zombie& zombie) {
    for (auto* node : zombie.gameObject().GetComponentsInChildren<engine::Transform>()) {
        const std::string& name = node->gameObject().name;
        if (name == "Bip001 Spine1" || name == "Spine_02") {
            return *node;
        }
    }
    // A skeleton with neither bone name is struck at its root.
    return zombie.transform();
}

void LightningManager::SpawnWithPoints(glm::vec3 center, bool spreading) {
    killingCenter = center;
    hitObjects.clear();
    if (spreading) {
        BuildShootableList();
        BuildHitChain();
    }
    DestroyTargets();
    AttachLightningBolts();
}

void LightningManager::BuildShootableList() {
    shootableObjects.clear();
    auto& world = engine::World::Get();
    for (auto& zombie : world.FindObjectsOfType<Zombie>()) {
        auto* health = zombie->gameObject().GetComponent<ZombieHealth>();
        if (health != nullptr && health->IsAlive() && zombie->zombieState == Zombie::ZombieState::Live) {
            // Just one of zombie and barrel is set in each entry; DestroyTargets tells the two
            // kinds apart by that.
            shootableObjects.push_back({zombie, {}, FindHitPoint(*zombie)});
        }
    }
    for (auto& barrel : world.FindObjectsOfType<ExplosiveBarrel>()) {
        if (!barrel->IsExploded()) {
            shootableObjects.push_back({{}, barrel, barrel->transform()});
        }
    }
}

void LightningManager::BuildHitChain() {
    lastPoint = killingCenter;
    ShootableInfo next;
    // The limit is tested first, so a target is not taken off the list once the chain is full.
    while (int(hitObjects.size()) < spreadingLimit && ExtractNearestTarget(next)) {
        lastPoint = next.hitPoint->Position();
        hitObjects.push_back(next);
    }
}

bool LightningManager::ExtractNearestTarget(ShootableInfo& nearest) {
    int best = -1;
    // Starting from the radius makes it the limit of a jump: with a radius of 5, targets at 3 and
    // 4 give the one at 3, and one at exactly 5 is out of reach.
    float bestDistance = findRadius;
    for (int i = 0; i < int(shootableObjects.size()); ++i) {
        float distance = glm::distance(shootableObjects[i].hitPoint->Position(), lastPoint);
        if (distance < bestDistance) { // strictly: the earlier of two equals wins
            bestDistance = distance;
            best = i;
        }
    }
    if (best < 0) {
        return false;
    }
    nearest = shootableObjects[best];
    // Taken off the list, so that the chain cannot come back to a target it has already struck.
    shootableObjects.erase(shootableObjects.begin() + best);
    return true;
}

void LightningManager::DestroyTargets() {
    for (auto& target : hitObjects) {
        if (target.zombie) {
            if (auto* health = target.zombie->gameObject().GetComponent<ZombieHealth>()) {
                health->TakeDamage(damage, nullptr, -1);
                BurstAt(bloodEffect.Get(), target.hitPoint->Position());
            }
        } else if (target.barrel && !target.barrel->IsExploded()) {
            target.barrel->Explode();
        }
    }
}

void LightningManager::AttachLightningBolts() {
    AttachLightningBolt(transform().Position(), killingCenter, false);
    // Bolts join neighbours in the chain, so four targets get three big bolts and a single target
    // gets none.
    for (std::size_t i = 1; i < hitObjects.size(); ++i) {
        AttachLightningBolt(hitObjects[i - 1].hitPoint->Position(), hitObjects[i].hitPoint->Position(), true);
    }
}

void LightningManager::AttachLightningBolt(glm::vec3 from, glm::vec3 to, bool big) {
    engine::Ref<LighttingEffect>& bolt = bolts[std::size_t(nextBolt_)];
    // The slots are used in a ring: after the last one comes slot 0 again, whose bolt is restarted
    // even if it is still showing.
    nextBolt_ = (nextBolt_ + 1) % MaxBolts;
    if (bolt) {
        bolt->StartAction(from, to, big ? bolt->lineWidthBig : bolt->lineWidthSmall);
    }
}

} // namespace Grimhollow
