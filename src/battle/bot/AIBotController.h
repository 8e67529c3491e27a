#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class BehaviourTreeRunner;
class GameObject;
} // namespace engine

namespace Grimhollow {

class ExplosiveBarrel;

/// Runs the bot's tree on the player and keeps what the tree reads of the battle around the post:
/// how many zombies press the player and which barrels are worth a shot.
class AIBotController : public engine::Component {
public:
    /// Metres around a barrel within which zombies make it worth a shot.
    static constexpr float BarrelReach = 2;

    engine::Ref<engine::BehaviourTreeRunner> behaviorTree;
    /// Zombies other than bosses within the profile's distanceZombieArround.
    int amountZombieArround = 0;
    /// Threats that make a reload unwise: zombies within distanceZombieReload, the bosses beyond it
    /// while nothing presses the player, and every boss object in flight.
    int amountZombieToReload = 0;
    /// Barrels with enough zombies by them, in the order they qualified.
    std::vector<engine::Ref<ExplosiveBarrel>> barrels;

    /// Puts a tree runner on the object (one already there is reused) with a new copy of the bot's tree.
    void Init();
    void StartBehaviorTree();
    void StopBehaviorTree();
    /// The active objects of the boss pools (barrels and legs of ham in flight): how many, and the first
    /// of them in the pools' order. Scenes without bosses have no such pools.
    static int BossObjectsInFlight(engine::GameObject** first = nullptr);
    /// The barrel still has zombies by it.
    bool HasNearZombie(const ExplosiveBarrel& barrel) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override { subscriptions_.Dispose(); }

private:
    void CountZombies();
    void WatchBarrels();
    /// A new battle: no barrel is a target yet and the scene's barrels are looked up again.
    void OnBattleStart();

    std::vector<engine::Ref<ExplosiveBarrel>> sceneBarrels_;
    std::vector<ExplosiveBarrel*> nearBarrels_; // those that had zombies by them this frame
    engine::CompositeDisposable subscriptions_;
};

} // namespace Grimhollow
