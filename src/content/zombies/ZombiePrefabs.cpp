#include "content/zombies/ZombiePrefabs.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieAttack.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "content/Registration.h"
#include "content/weapons/WeaponPrefabs.h"
#include "content/zombies/ZombieBody.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/common/GameDefine.h"

#include <string>

namespace content {

const std::array<ZombiePrefabs::Kind, 7>& ZombiePrefabs::Kinds() {
    static const std::array<Kind, 7> kinds{{
        {"prefabs/zombies/normal", "zombie_shambler.glb", 0},
        {"prefabs/zombies/fat", "zombie_bloater.glb", 1},
        {"prefabs/zombies/short", "zombie_worker.glb", 2},
        {"prefabs/zombies/slim", "zombie_nurse.glb", 3},
        {"prefabs/zombies/police", "zombie_officer.glb", 4},
        {"prefabs/zombies/runner", "zombie_runner.glb", 5},
        {"prefabs/zombies/athlete", "zombie_brute.glb", 6},
    }};
    return kinds;
}

std::string_view ZombiePrefabs::PathOf(int zombieType) {
    for (auto& kind : Kinds()) {
        if (kind.zombieType == zombieType) {
            return kind.path;
        }
    }
    return {};
}

void ZombiePrefabs::Register() {
    // Hit boxes of one zombie or of two never touch: shots query them, they need no contacts.
    engine::Physics::IgnoreLayerCollision(Tolvane::GameDefine::Layer::ZOMBIE,
                                          Tolvane::GameDefine::Layer::ZOMBIE);
    for (int layer = 0; layer < 32; ++layer) {
        engine::Physics::IgnoreLayerCollision(Tolvane::GameDefine::Layer::ZOMBIE_OUTLINE, layer);
    }
    for (auto& kind : Kinds()) {
        engine::World::Get().RegisterPrefab(std::string(kind.path), [kind]() -> engine::GameObject& {
            auto& root = engine::GameObject::Create(std::string(kind.path.substr(kind.path.rfind('/') + 1)));
            Grimhollow::ZombieComponents::AddTo(root);
            root.GetComponent<Grimhollow::Zombie>()->SetZombieType(kind.zombieType);
            ZombieBody::Build(root, kind.model);
            // Each body groans as it winds up a blow and as it dies, with two of the four groans, so a
            // crowd does not sound alike and a blow is heard coming.
            auto groan = [&root](int variant) {
                return AddSound(engine::GameObject::Create("Sound", root.transform()),
                                "zombie_groan_" + std::to_string(variant % 4) + ".wav");
            };
            if (auto* attack = root.GetComponent<Grimhollow::ZombieAttack>()) {
                attack->sfxAttack = groan(kind.zombieType + 2);
            }
            if (auto* health = root.GetComponent<Grimhollow::ZombieHealth>()) {
                health->sfxDie = groan(kind.zombieType);
            }
            return root;
        });
    }
}

const Registration registration(&ZombiePrefabs::Register);

} // namespace content
