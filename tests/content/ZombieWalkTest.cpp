#include "ZombieSceneFixture.h"

#include "battle/zombie/ZombieAttack.h"
#include "engine/assets/ModelData.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Grimhollow;

namespace {

/// Metres a second the walk clip's root travels: the only speed a root-motion zombie can walk at.
float WalkClipSpeed(const char* model) {
    auto data = engine::Resources::Load<engine::ModelData>(model);
    const auto& walk = data->animations[data->FindAnimation("Walk")];
    int root = data->FindNode("Root");
    for (const auto& channel : walk.channels) {
        if (channel.node == root && channel.path == engine::ChannelPath::Translation) {
            glm::vec3 travel = glm::vec3(channel.values.back()) - glm::vec3(channel.values.front());
            return glm::length(glm::vec2(travel.x, travel.z)) / channel.times.back();
        }
    }
    return 0;
}

/// `visit` for every transform below `root`, fingertips included.
template <class Visit>
void VisitBones(const engine::Transform& root, const Visit& visit) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        visit(root.Child(i));
        VisitBones(root.Child(i), visit);
    }
}

} // namespace

TEST_F(ZombieSceneTest, AZombieWalksRoundAWallByRootMotionAndStrikesOnItsAnimationEvent) {
    // A wall between the zombie and the player, so that the path bends round it.
    BakeGround({{{0, 1, 5}, {3, 1, 0.5f}}});
    // The agent is asked for three times the clip's pace: a body that follows the agent and not the
    // clip would arrive three times sooner.
    float clipSpeed = WalkClipSpeed("zombie_shambler.glb");
    ASSERT_GT(clipSpeed, 0.3f);
    Zombie& zombie = Spawn("prefabs/zombies/normal", {0, 0, 10}, 3 * clipSpeed);
    zombie.zombieAttack->AttackDamage = 7;
    auto& health = *player->playerHealth;

    float widest = 0, walked = 0, walkingTime = 0, attackStarted = -1, firstBlow = -1;
    glm::vec3 last = zombie.transform().Position();
    for (int frame = 0; frame < 30 * 30 && firstBlow < 0; ++frame) {
        Step(1);
        float t = float(frame + 1) / 30;
        glm::vec3 p = zombie.transform().Position();
        if (zombie.CurrentState == Zombie::MOVE) {
            walked += glm::length(p - last);
            walkingTime += 1.0f / 30;
        }
        last = p;
        widest = std::max(widest, std::fabs(p.x));
        EXPECT_FALSE(std::fabs(p.x) < 2.8f && std::fabs(p.z - 5) < 0.4f) << "inside the wall at t = " << t;
        if (attackStarted < 0 && zombie.CurrentState == Zombie::ATTACK) {
            attackStarted = t;
            EXPECT_EQ(health.HealthPoint(), 100) << "no blow before the animation reaches it";
        }
        if (firstBlow < 0 && health.HealthPoint() < 100) {
            firstBlow = t;
        }
    }
    ASSERT_GE(attackStarted, 0) << "never came within reach";
    ASSERT_GE(firstBlow, 0) << "never struck";
    EXPECT_GT(widest, 2.8f) << "walked round the wall";
    EXPECT_LE(glm::distance(zombie.transform().Position(), player->transform().Position()),
              Zombie::AttackKeepRange);
    EXPECT_NEAR(walked / walkingTime, clipSpeed, 0.25f * clipSpeed) << "walked at the clip's pace";
    EXPECT_EQ(health.HealthPoint(), 100 - 7);
    // The blow lands on the clip's CauseDamage event, well after the attack started.
    EXPECT_GT(firstBlow - attackStarted, 0.4f);
}

// The player's rig stands at eye height over its post. Every kind must stop where the eye sees its head
// and body whole through the blow: no bone near the lens, the head inside the view's 60 degrees.
TEST_F(ZombieSceneTest, EveryKindStrikesFromWhereTheEyeSeesItWhole) {
    constexpr float EyeHeight = 1.6f;
    BakeGround();
    player->transform().SetPosition({0, EyeHeight, 0});
    glm::vec3 eye = player->transform().Position();
    std::vector<Zombie*> zombies;
    const auto& kinds = content::ZombiePrefabs::Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        float turn = glm::radians(360.0f * float(i) / float(kinds.size()));
        zombies.push_back(&Spawn(kinds[i].path, {8 * std::sin(turn), 0, 8 * std::cos(turn)}, 2));
    }
    std::vector<float> nearest(zombies.size(), 1000), steepest(zombies.size(), -90),
        attacked(zombies.size(), 0);
    for (int frame = 0; frame < 30 * 20; ++frame) {
        Step(1);
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            Zombie& zombie = *zombies[i];
            if (zombie.CurrentState != Zombie::ATTACK) {
                continue;
            }
            attacked[i] += 1.0f / 30;
            glm::vec3 ahead = zombie.transform().Position() - eye;
            ahead.y = 0;
            ahead = glm::normalize(ahead);
            VisitBones(zombie.transform(), [&](const engine::Transform& bone) {
                nearest[i] = std::min(nearest[i], glm::dot(bone.Position() - eye, ahead));
            });
            glm::vec3 head = zombie.head->Position() - eye;
            float depth = glm::dot(head, ahead);
            steepest[i] = std::max(steepest[i], glm::degrees(std::atan2(head.y, depth)));
        }
    }
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        SCOPED_TRACE(std::string(kinds[i].path));
        ASSERT_GT(attacked[i], 2.0f) << "never stood and struck";
        EXPECT_GT(nearest[i], 0.6f) << "a bone comes within reach of the lens";
        EXPECT_LT(steepest[i], 25.0f) << "the head leaves the top of the view";
    }
}
