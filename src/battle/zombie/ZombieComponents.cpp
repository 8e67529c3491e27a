/*
 * Builds the component set of a zombie root in one call, with the settings shared by all kinds.
 * Zombie is added first, because siblings such as ZombieAttack and ZombieMovement look it up in
 * OnCreated. Parts that suit only some situations start disabled: the agent, the obstacle, the
 * endless movement and the jump.
 */
#include "battle/zombie/ZombieComponents.h"

#include "battle/goldrush/ZombieEndlessMovement.h"
#include "battle/zombie/CharacterMovement.h"
#include "battle/zombie/Hungriness.h"
#include "battle/zombie/JumpAction.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieAttack.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "battle/zombie/ZombieSkin.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "framework/common/GameDefine.h"

namespace Grimhollow {

void ZombieComponents::AddTo(engine::GameObject& root) {
    root.AddComponent<Zombie>();
    auto& anim = root.AddComponent<engine::Animator>();
    anim.rootMotion = true;
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    // Root motion moves the body and the agent only plans; if both wrote the position they would
    // pull against each other.
    agent.updatePosition = false;
    agent.SetRadius(0.35f);
    agent.SetHeight(1.8f);
    // ZombieMovement does not walk until this agent is enabled.
    agent.SetEnabled(false);
    auto& obstacle = root.AddComponent<engine::NavMeshObstacle>();
    // The agent's size as a box: 0.7 is twice the radius of 0.35.
    obstacle.size = {0.7f, 1.8f, 0.7f};
    obstacle.SetEnabled(false);
    // The body's outline for triggers (fire zones, the saw's blast); shots meet the bones' hit boxes.
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    // Half of the 1.8 height, so the capsule stands on the root's origin instead of being centred
    // on it.
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetTrigger(true);
    root.layer = Tolvane::GameDefine::Layer::ZOMBIE_OUTLINE;
    root.AddComponent<ZombieHealth>();
    root.AddComponent<ZombieAttack>();
    root.AddComponent<ZombieMovement>();
    root.AddComponent<ZombieEndlessMovement>().SetEnabled(false);
    root.AddComponent<Hungriness>();
    auto& jump = root.AddComponent<JumpAction>();
    // The layer is an index, while a mask holds one bit per layer.
    jump.roadMask = 1u << Tolvane::GameDefine::Layer::ROAD;
    jump.SetEnabled(false);
    root.AddComponent<CharacterMovement>();
    root.AddComponent<ZombieSkin>();
}

} // namespace Grimhollow
