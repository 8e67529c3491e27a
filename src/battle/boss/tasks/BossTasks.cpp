/*
 * Connects the names in tree data to the task classes and hands out loaded trees. LoadTree makes
 * sure the tasks are registered before a tree is parsed, so its callers need not call Register
 * themselves.
 */
#include "battle/boss/tasks/BossTasks.h"

#include "battle/boss/tasks/BossWaitForAction.h"
#include "battle/boss/tasks/CheckBossBehaviour.h"
#include "battle/boss/tasks/CheckBossInHole.h"
#include "battle/boss/tasks/CheckBossMelee.h"
#include "battle/boss/tasks/DefineSpawnPosition.h"
#include "battle/boss/tasks/FemaleBossAttack.h"
#include "battle/boss/tasks/FemaleChangePosition.h"
#include "battle/boss/tasks/MaleBossAttack.h"
#include "battle/boss/tasks/MaleBossChangePosition.h"
#include "battle/boss/tasks/MovingArround.h"
#include "battle/boss/tasks/WaitUntilEndAttack.h"
#include "engine/assets/Resources.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

// Each string is the key that tree data refers to, so renaming one here means changing the data
// too. A new boss task needs its own line here before a tree can name it.
void BossTasks::Register() {
    using engine::TaskRegistry;
    TaskRegistry::Register<DefineSpawnPosition>("DefineSpawnPosition");
    TaskRegistry::Register<MaleBossChangePosition>("MaleBossChangePosition");
    TaskRegistry::Register<FemaleChangePosition>("FemaleChangePosition");
    TaskRegistry::Register<BossWaitForAction>("BossWaitForAction");
    TaskRegistry::Register<WaitUntilEndAttack>("WaitUntilEndAttack");
    TaskRegistry::Register<CheckBossInHole>("CheckBossInHole");
    TaskRegistry::Register<CheckBossMelee>("CheckBossMelee");
    TaskRegistry::Register<FemaleBossAttack>("FemaleBossAttack");
    TaskRegistry::Register<MaleBossAttack>("MaleBossAttack");
    TaskRegistry::Register<CheckBossBehaviour>("CheckBossBehaviour");
    TaskRegistry::Register<MovingArround>("MovingArround");
}

std::shared_ptr<const engine::BehaviourTreeAsset> BossTasks::LoadTree(std::string_view name) {
    // One name stands for the whole set: if it is present, all the others are taken as registered
    // too. Registering that task alone somewhere else would make this skip the rest.
    if (!engine::TaskRegistry::Has("DefineSpawnPosition")) {
        Register();
    }
    // The lambda parses the file when the cache has no tree under this name. Callers share the
    // resulting asset, which is const for that reason.
    auto tree = engine::Resources::Cached<const engine::BehaviourTreeAsset>(
        name, "", [](const std::filesystem::path& file) {
            return engine::BehaviourTreeAsset::LoadFile(file.string());
        });
    // The failure is logged but still returned as null, so the caller has to test the result.
    if (!tree) {
        engine::Log::Error("boss tree {} cannot be loaded", name);
    }
    return tree;
}

} // namespace Grimhollow
