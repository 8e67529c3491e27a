/*
 * Gives the player object a tree runner and, on each frame the bot plays, refreshes the counts and
 * barrel lists that the tree's tasks read. The scene's barrels are looked up once per battle, and
 * each frame only tests them against the live zombies. Barrels that qualify are added to the
 * public list here but not removed here; the aiming task drops them when HasNearZombie no longer
 * holds.
 */
#include "battle/bot/AIBotController.h"

#include "battle/TreeRunners.h"
#include "battle/boss/BossObject.h"
#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/flow/BattleFlow.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/pools/ObjectPooler.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Grimhollow {

void AIBotController::Init() {
    // The screens after a battle stop the time; the bot must still answer them.
    auto* runner = &LoopingTreeRunner(gameObject(), true);
    behaviorTree = engine::Ref<engine::BehaviourTreeRunner>(runner);
    BotManager* bot = BotManager::Instance();
    // With no manager the runner gets a null tree.
    runner->SetTree(bot != nullptr ? bot->Tree() : nullptr);
}

void AIBotController::StartBehaviorTree() {
    if (behaviorTree) {
        behaviorTree->SetEnabled(true);
        behaviorTree->StartTree();
    }
}

void AIBotController::StopBehaviorTree() {
    if (behaviorTree) {
        behaviorTree->SetEnabled(false);
    }
}

void AIBotController::OnStart() {
    if (auto* flow = BattleFlow::Instance()) {
        // The handler captures this, so the subscription must not outlive the component;
        // OnDestroyed disposes of it.
        flow->OnBattleStart.Subscribe([this](engine::Unit) { OnBattleStart(); }).AddTo(subscriptions_);
    }
    // Called directly as well, so that the barrel list is filled even if the battle's start was
    // announced before this subscription.
    OnBattleStart();
}

void AIBotController::OnBattleStart() {
    barrels.clear();
    nearBarrels_.clear();
    // Inactive ones too: which barrels stand in play, and when a burst one comes back, is decided by
    // the frames after this one.
    sceneBarrels_ = engine::World::Get().FindObjectsOfType<ExplosiveBarrel>(true);
}

void AIBotController::OnUpdate() {
    if (!BotManager::IsBotPlaying()) {
        return;
    }
    CountZombies();
    WatchBarrels();
}

void AIBotController::CountZombies() {
    amountZombieArround = 0;
    amountZombieToReload = 0;
    auto* spawner = SpawnZombies::Instance();
    BotManager* bot = BotManager::Instance();
    if (spawner == nullptr || !bot->botData) {
        return;
    }
    glm::vec3 post = transform().Position();
    // Bosses beyond the reload distance are held apart until the loop is done, because whether
    // they count depends on the final amountZombieArround. With a reload distance of 10, a lone
    // boss at 30 metres gives 1; once a common zombie presses the player, that boss no longer
    // counts.
    int farBosses = 0;
    for (Zombie* zombie : spawner->activeZombies) {
        if (zombie == nullptr || zombie->zombieState != Zombie::ZombieState::Live) {
            continue;
        }
        float distance = glm::distance(zombie->transform().Position(), post);
        // The two distances are tested separately, so one zombie can raise both counts.
        if (!zombie->IsBoss() && distance < float(bot->botData->distanceZombieArround)) {
            ++amountZombieArround;
        }
        if (distance < float(bot->botData->distanceZombieReload)) {
            ++amountZombieToReload;
        } else if (zombie->IsBoss()) {
            ++farBosses;
        }
    }
    if (amountZombieArround == 0) {
        amountZombieToReload += farBosses;
    }
    amountZombieToReload += BossObjectsInFlight();
}

// Writes to first only when something is found, so a caller must check the count or set the
// pointer beforehand.
int AIBotController::BossObjectsInFlight(engine::GameObject** first) {
    static constexpr const char* Pools[] = {"BossExplosiveBarrel", "BossHamLegHasBarrel", "BossHamLegNormal"};
    auto* pooler = Tolvane::ObjectPooler::Instance();
    int count = 0;
    for (const char* tag : Pools) {
        const Tolvane::PoolRing* ring = pooler != nullptr ? pooler->GetPoolFromTag(tag) : nullptr;
        if (ring == nullptr) {
            continue;
        }
        for (auto& object : ring->Objects()) {
            auto* thrown = object ? object->GetComponent<BossObject>() : nullptr;
            // An active object without a BossObject component still counts; one with it stops
            // counting as soon as isDestroy is set, even if it is still active.
            if (object && object->ActiveInHierarchy() && (thrown == nullptr || !thrown->isDestroy)) {
                if (count++ == 0 && first != nullptr) {
                    *first = object.Get();
                }
            }
        }
    }
    return count;
}

void AIBotController::WatchBarrels() {
    // Rebuilt on each update, so the raw pointers describe this frame only; they are compared, not
    // followed.
    nearBarrels_.clear();
    auto* spawner = SpawnZombies::Instance();
    const BotData& profile = *BotManager::Instance()->botData;
    // Rounded to the nearest whole number, halves upwards, and never below 1: a ratio of 0.5 with
    // 5 zombies gives 2.5 and so 3, while a ratio of 0 still asks for one zombie.
    int needed = std::max(1, int(std::lround(profile.shotBarrelRatio * float(profile.zombiesArroundBarrel))));
    for (auto& barrel : sceneBarrels_) {
        // Only a barrel that is there: one parked out of the wave or hidden after its blast cannot be hit.
        if (!barrel || barrel->IsExploded() || !barrel->gameObject().ActiveInHierarchy() ||
            spawner == nullptr) {
            continue;
        }
        glm::vec3 at = barrel->transform().Position();
        int near =
            int(std::count_if(spawner->activeZombies.begin(), spawner->activeZombies.end(), [&](Zombie* z) {
                return z != nullptr && z->zombieState == Zombie::ZombieState::Live &&
                       glm::distance(z->transform().Position(), at) <= BarrelReach;
            }));
        if (near >= needed) {
            nearBarrels_.push_back(barrel.Get());
            // Appended only if absent, so a barrel that qualifies frame after frame keeps its
            // place; the aiming task shoots at the front one.
            if (std::find(barrels.begin(), barrels.end(), barrel) == barrels.end()) {
                barrels.push_back(barrel);
            }
        }
    }
}

bool AIBotController::HasNearZombie(const ExplosiveBarrel& barrel) const {
    // Compares addresses, so it answers for this very barrel and for the latest WatchBarrels pass.
    return std::find(nearBarrels_.begin(), nearBarrels_.end(), &barrel) != nearBarrels_.end();
}

} // namespace Grimhollow
