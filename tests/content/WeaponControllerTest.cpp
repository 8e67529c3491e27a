#include "../weapons/RigContent.h"

#include "content/weapons/FirstPersonRig.h"
#include "data/UserData.h"
#include "data/tables/GameTables.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/UserContext.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/hits/ShootFromCamera.h"
#include "weapons/loadout/SecondWeaponSelector.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <filesystem>
#include <map>

namespace {

using Controller = engine::AnimatorController;

// What the weapon code sets on every pair of arms, and of which kind.
const std::pair<const char*, Controller::ParameterType> Parameters[] = {
    {"i1", Controller::ParameterType::Bool},
    {"s1", Controller::ParameterType::Bool},
    {"Reload", Controller::ParameterType::Trigger},
    {"ReloadSpeedScale", Controller::ParameterType::Float},
    {"ShootSpeedScale", Controller::ParameterType::Float},
    {"IsActive", Controller::ParameterType::Bool},
    {"WeaponType", Controller::ParameterType::Int},
    {"ReloadCount", Controller::ParameterType::Int},
    {"ReloadType", Controller::ParameterType::Int},
    {"HitCount", Controller::ParameterType::Int},
    {"HandUp", Controller::ParameterType::Bool},
    {"ReCharging", Controller::ParameterType::Bool}};

struct ShotEvent {
    const char* state;
    const char* event;
};
// The events a weapon's shot waits on, by rack index: without them a rocket, a salvo, a throw or a
// star never leaves, or the next dual shot never comes.
const std::map<int, std::vector<ShotEvent>> ShotEvents = {
    {1, {{"Armature_Fire", "Handle_Melee_1_End"}, {"Armature_Fire_2", "Handle_Melee_2_End"}}},
    {3, {{"Armature_Fire", "SpawnRocket"}}},
    {9, {{"Armature_Fire", "SpawnRocket"}}},
    {10, {{"Armature_Fire", "SpawnProjectile"}, {"Armature_Fire", "EnableModel"}}},
    {13, {{"Armature_Fire", "LaunchFirework"}}},
    {14, {{"Armature_Fire", "Handle_ShootShuriken_1"}, {"Armature_Fire_2", "Handle_ShootShuriken_2"}}},
    {16,
     {{"Armature_Fire", "Handle_BolterTheDualFire_RightHand_IsDone"},
      {"Armature_Fire_2", "Handle_BolterTheDualFire_LeftHand_IsDone"}}}};

const Controller::State* State(const Controller& c, const char* name) {
    int index = c.FindState(engine::Animator::StringToHash(name));
    return index < 0 ? nullptr : &c.states[std::size_t(index)];
}

/// Share of the state's clip at which it raises `event`, or -1.
float EventShare(const Controller::State& state, const char* event) {
    const auto& clip = *state.motions.at(0).clip;
    for (const auto& e : clip.Events()) {
        if (e.name == event) {
            return e.time / clip.Length();
        }
    }
    return -1;
}

class WeaponControllers : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LoadRigContent("fp_arms_shurikens.glb")) {
            GTEST_SKIP() << "artgen output not built";
        }
        auto& rig = content::FirstPersonRig::Build();
        rack = rig.GetComponent<Grimhollow::Player>()->weaponSelector.Get();
        engine::World::Get().Step(1.0 / 30);
        ASSERT_EQ(rack->guns.size(), 17u);
    }
    void TearDown() override { engine::World::Reset(); }

    const Controller& ControllerOf(std::size_t k) { return *rack->guns[k]->hand->anim->Controller(); }
    Grimhollow::WeaponSelector* rack = nullptr;
};

// Each weapon's arms: every parameter the code sets, the raise and the lowering ending on their events
// (the lowered state too, which the wave reset jumps to), a reload that ends on its event for every
// weapon that reloads, and the events each shot waits on.
TEST_F(WeaponControllers, EveryWeaponHasTheParametersStatesAndEventsItsCodeUses) {
    for (std::size_t k = 0; k < rack->guns.size(); ++k) {
        const Grimhollow::Gun& gun = *rack->guns[k];
        SCOPED_TRACE(gun.spec->gunName);
        ASSERT_NE(gun.hand->anim->Controller(), nullptr);
        const Controller& c = ControllerOf(k);
        for (const auto& [name, type] : Parameters) {
            int index = c.FindParameter(engine::Animator::StringToHash(name));
            ASSERT_GE(index, 0) << name;
            EXPECT_EQ(c.parameters[std::size_t(index)].type, type) << name;
        }
        for (const char* name :
             {"Armature_HandUp", "Armature_HandDown_01", "Armature_Idle", "Armature_Fire"}) {
            ASSERT_NE(State(c, name), nullptr) << name;
            EXPECT_TRUE(State(c, name)->motions.at(0).clip) << name;
        }
        EXPECT_GT(EventShare(*State(c, "Armature_HandUp"), "EndHandUp"), 0.95f);
        EXPECT_GT(EventShare(*State(c, "Armature_HandDown_01"), "EndHandDown"), 0.95f);
        if (gun._weaponType == Grimhollow::WeaponType::Ranged) {
            ASSERT_NE(State(c, "Armature_Reload"), nullptr);
            EXPECT_GT(EventShare(*State(c, "Armature_Reload"), "AnimEventReloadDone"), 0.5f);
        }
        auto events = ShotEvents.find(int(k));
        for (const ShotEvent& shot : events != ShotEvents.end() ? events->second : std::vector<ShotEvent>{}) {
            ASSERT_NE(State(c, shot.state), nullptr) << shot.state;
            EXPECT_GT(EventShare(*State(c, shot.state), shot.event), 0.0f) << shot.state << " " << shot.event;
        }
    }
}

// A tap, and the last round's reload, leave the shot state only once its events are raised; a shot
// state that loops while the trigger is held lasts at least the weapon's time between two shots, so it
// raises no more events than the rate allows.
TEST_F(WeaponControllers, ShotEventsSurviveATapTheLastRoundAndAHeldTrigger) {
    int down = engine::Animator::StringToHash("Armature_HandDown_01");
    for (const auto& [k, shots] : ShotEvents) {
        const Controller& c = ControllerOf(std::size_t(k));
        const Grimhollow::GunSpec& spec = *rack->guns[std::size_t(k)]->spec;
        SCOPED_TRACE(spec.gunName);
        for (const ShotEvent& shot : shots) {
            const Controller::State& state = *State(c, shot.state);
            float share = EventShare(state, shot.event);
            for (const auto& leave : state.transitions) {
                if (c.states[std::size_t(leave.destination)].id == down) {
                    continue;
                }
                EXPECT_TRUE(leave.hasExitTime) << shot.state << " leaves before " << shot.event;
                EXPECT_GE(leave.exitTime, share) << shot.state << " leaves before " << shot.event;
            }
            if (state.loop && spec.fireRateInRpm > 0) {
                EXPECT_GE(state.motions.at(0).clip->Length() + 1e-3f, 60.0f / float(spec.fireRateInRpm))
                    << shot.state;
            }
        }
    }
}

// The dual pistols' left gun shows only while they are in hand, and its shots leave from its own muzzle,
// a pistol's width from the right one's, with a flash and a tracer of its own.
TEST_F(WeaponControllers, TheDualPistolsRaiseTheirLeftGunAndHideItForAnotherWeapon) {
    auto* player = Grimhollow::Player::Instance();
    ASSERT_NE(player, nullptr);
    Grimhollow::SecondWeaponSelector* left = player->secondWeaponSelector.Get();
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->guns.size(), 1u);
    engine::GameObject& model = *left->guns[0];
    auto* renderer = model.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    auto shown = [&] { return model.ActiveInHierarchy() && renderer->IsEnabled(); };
    EXPECT_FALSE(shown());

    Grimhollow::Gun& dual = *rack->guns[16];
    ASSERT_EQ(dual.spec->gunId, 17);
    dual.shooting->PlayHandUp();
    EXPECT_TRUE(shown());
    EXPECT_EQ(left->currentGun.Get(), &model);
    ASSERT_TRUE(left->firePos && left->muzzleEffect && left->trailEffect);
    auto* right = dynamic_cast<Grimhollow::ShootFromCamera*>(dual.shooting.Get());
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->firePos && right->muzzleEffect && right->trailEffect);
    float apart = glm::distance(left->firePos->Position(), right->firePos->Position());
    EXPECT_NEAR(apart, 0.15f, 0.02f);
    EXPECT_NE(left->muzzleEffect.Get(), right->muzzleEffect.Get());

    for (auto& gun : rack->guns) {
        gun->SetActive(false);
    }
    rack->guns[0]->shooting->PlayHandUp();
    EXPECT_FALSE(shown());
}

// The pistols and the stars take turns between the hands: the arms play the hand whose turn it is, so the
// turn has to reach their animator.
TEST_F(WeaponControllers, TheArmsOfWeaponsThatTakeTurnsFollowTheTurn) {
    for (std::size_t k : {std::size_t(14), std::size_t(16)}) {
        Grimhollow::Gun& gun = *rack->guns[k];
        SCOPED_TRACE(gun.spec->gunName);
        for (int turn : {1, 0}) {
            gun.HitCount.SetValue(turn);
            EXPECT_EQ(gun.hand->anim->GetInteger("HitCount"), turn);
        }
    }
}

} // namespace
