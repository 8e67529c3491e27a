#include "content/zombies/ZombiePrefabs.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieAttack.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieSteps.h"
#include "content/Registration.h"
#include "content/weapons/WeaponPrefabs.h"
#include "content/zombies/ZombieBody.h"
#include "engine/assets/ModelData.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/common/GameDefine.h"

#include <glm/geometric.hpp>

#include <string>

namespace content {

namespace {

/// Metres within which a zombie is heard at full volume: a blow at arm's length and a groan at the
/// sandbags sound alike, and beyond it the sound halves with each doubling of the distance.
constexpr float FullVolumeDistance = 2;
/// Metres beyond which a zombie gets no quieter, so that the far end of a lane stays faintly heard.
constexpr float FaintestDistance = 40;

/// A sound placed at the zombie, heard from where it stands and fainter with distance.
engine::Ref<engine::AudioSource> BodySound(engine::GameObject& sounds, const std::string& clip) {
    auto source = AddSound(sounds, clip);
    if (source) {
        source->spatial = true;
        source->minDistance = FullVolumeDistance;
        source->maxDistance = FaintestDistance;
    }
    return source;
}

/// Metres the walk clip's root travels between two footfalls: half of one cycle, one for each foot.
float HalfStride(std::string_view model) {
    auto data = engine::Resources::Load<engine::ModelData>(std::string(model));
    int walk = data ? data->FindAnimation("Walk") : -1;
    int root = data ? data->FindNode("Root") : -1;
    if (walk < 0 || root < 0) {
        return 0;
    }
    for (const auto& channel : data->animations[std::size_t(walk)].channels) {
        if (channel.node == root && channel.path == engine::ChannelPath::Translation &&
            !channel.values.empty()) {
            glm::vec3 travel = glm::vec3(channel.values.back()) - glm::vec3(channel.values.front());
            return glm::length(glm::vec2(travel.x, travel.z)) / 2;
        }
    }
    return 0;
}

void AddSounds(engine::GameObject& root, const ZombiePrefabs::Kind& kind) {
    auto& sounds = engine::GameObject::Create("Sounds", root.transform());
    // Each body groans as it winds up a blow and as it dies, with two of the four groans, so a crowd
    // does not sound alike and a blow is heard coming.
    auto groan = [&sounds](int variant) {
        return BodySound(sounds, "zombie_groan_" + std::to_string(variant % 4) + ".wav");
    };
    if (auto* attack = root.GetComponent<Grimhollow::ZombieAttack>()) {
        attack->sfxAttack = groan(kind.zombieType + 2);
        attack->sfxBlow = BodySound(sounds, "boss_hit_player.wav");
    }
    if (auto* health = root.GetComponent<Grimhollow::ZombieHealth>()) {
        health->sfxDie = groan(kind.zombieType);
        health->sfxHit = BodySound(sounds, "zombie_hit.wav");
    }
    auto& steps = root.AddComponent<Grimhollow::ZombieSteps>();
    for (int variant = 0; variant < 3; ++variant) {
        steps.sfxSteps.push_back(BodySound(sounds, "zombie_step_" + std::to_string(variant) + ".wav"));
    }
    if (float stride = HalfStride(kind.model); stride > 0) {
        steps.stride = stride;
    }
}

} // namespace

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
            AddSounds(root, kind);
            return root;
        });
    }
}

const Registration registration(&ZombiePrefabs::Register);

} // namespace content
