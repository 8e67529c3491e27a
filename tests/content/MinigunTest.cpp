#include "../weapons/RigContent.h"

#include "content/weapons/FirstPersonRig.h"
#include "data/UserData.h"
#include "data/tables/GameTables.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/UserContext.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/guns/MinigunSpinSound.h"
#include "weapons/hits/ShootMinigunFromCamera.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr double Frame = 1.0 / 60;

/// The game's own rig, with the minigun raised and its arms up; real time moves only with the frames,
/// so that a shot sound rings exactly as long as its clip.
class Minigun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LoadRigContent("fp_arms_minigun.glb")) {
            GTEST_SKIP() << "artgen output not built";
        }
        auto clock = std::make_unique<engine::ManualClock>(0);
        clock_ = clock.get();
        engine::Clock::Install(std::move(clock));
        auto& rig = content::FirstPersonRig::Build();
        auto* rack = rig.GetComponent<Grimhollow::Player>()->weaponSelector.Get();
        for (auto& gun : rack->guns) {
            if (gun->spec->gunId == 13) {
                minigun = gun.Get();
            }
        }
        ASSERT_NE(minigun, nullptr);
        shooting = dynamic_cast<Grimhollow::ShootMinigunFromCamera*>(minigun->shooting.Get());
        ASSERT_NE(shooting, nullptr) << "the minigun fires as a plain hitscan gun";
        Step();
        shooting->PlayHandUp();
        for (int i = 0; i < 120 && !minigun->hand->IsHandReady(); ++i) {
            Step();
        }
        ASSERT_TRUE(minigun->hand->IsHandReady());
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Clock::Install(std::make_unique<engine::SystemClock>());
    }

    void Step() {
        now_ += Frame;
        clock_->Advance(Frame);
        engine::World::Get().Step(now_);
    }
    bool Spinning() const { return minigun->hand->anim->IsInState("Shoot"); }

    Grimhollow::Gun* minigun = nullptr;
    Grimhollow::ShootMinigunFromCamera* shooting = nullptr;

private:
    engine::ManualClock* clock_ = nullptr;
    double now_ = 0;
};

// The held trigger spins the barrels up first: not a round goes until the arms are in their shooting
// state, and from then on the gun fires at its rate. Let go mid-spin-up, nothing was spent.
TEST_F(Minigun, HoldingTheTriggerSpendsNothingUntilTheBarrelsSpin) {
    int full = minigun->LoadedBulletCount();
    ASSERT_GT(full, 30);
    for (int frames : {6, 200}) {
        SCOPED_TRACE(frames);
        shooting->RequestFiring();
        int spinUpFrames = 0;
        for (; spinUpFrames < frames && !Spinning(); ++spinUpFrames) {
            Step();
            if (!Spinning()) {
                ASSERT_EQ(minigun->LoadedBulletCount(), full) << "a round went during the spin-up";
            }
        }
        if (frames == 6) {
            EXPECT_FALSE(Spinning()) << "no spin-up at all";
            shooting->CancelFiringRequest();
            for (int i = 0; i < 30; ++i) {
                Step();
            }
            EXPECT_EQ(minigun->LoadedBulletCount(), full);
            continue;
        }
        ASSERT_TRUE(Spinning()) << "the barrels never reach full speed";
        EXPECT_GE(spinUpFrames, 12) << "a spin-up too short to see";
        for (int i = 0; i < 30; ++i) { // half a second
            Step();
        }
        int spent = full - minigun->LoadedBulletCount();
        float expected = 0.5f * float(minigun->spec->fireRateInRpm) / 60.0f;
        EXPECT_GE(spent, expected - 3);
        EXPECT_LE(spent, expected + 2);
    }
}

// Shots in quick succession each take the next shot sound that is free, so that they ring over one
// another; once all ring, the gun's own sound takes the shot.
TEST_F(Minigun, RapidShotsRingOnTheSoundsInTurn) {
    ASSERT_GE(shooting->fireSoundSources.size(), 2u);
    shooting->RequestFiring();
    for (int i = 0; i < 200 && !Spinning(); ++i) {
        Step();
    }
    ASSERT_TRUE(Spinning());
    auto ringing = [&] {
        std::size_t count = 0;
        for (auto& source : shooting->fireSoundSources) {
            count += source->IsPlaying() ? 1 : 0;
        }
        return count;
    };
    // The frame that reached full speed may have fired already.
    std::size_t before = ringing();
    ASSERT_LE(before, 1u);
    for (std::size_t shot = before + 1; shot <= shooting->fireSoundSources.size(); ++shot) {
        shooting->Fire();
        EXPECT_EQ(ringing(), shot);
        EXPECT_TRUE(shooting->fireSoundSources[shot - 1]->IsPlaying()) << shot;
    }
    EXPECT_FALSE(minigun->sfxShoot->IsPlaying());
    shooting->Fire();
    EXPECT_TRUE(minigun->sfxShoot->IsPlaying()) << "all sounds busy: the gun's own takes the shot";
}

// The barrels are heard coming up to speed before the first round goes, and running down once the
// trigger is let go, which cuts the spin-up short when it comes early.
TEST_F(Minigun, TheSpinUpIsHeardBeforeTheFirstRoundAndTheWindDownAfterTheLast) {
    auto* spin = minigun->hand->gameObject().GetComponent<Grimhollow::MinigunSpinSound>();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->spinUp && spin->spinDown);
    int full = minigun->LoadedBulletCount();
    shooting->RequestFiring();
    bool heard = false;
    for (int i = 0; i < 200 && minigun->LoadedBulletCount() == full; ++i) {
        Step();
        heard = heard || spin->spinUp->IsPlaying();
    }
    ASSERT_LT(minigun->LoadedBulletCount(), full) << "the minigun never fired";
    EXPECT_TRUE(heard) << "no spin-up sound before the first round";
    EXPECT_FALSE(spin->spinDown->IsPlaying());
    for (bool early : {false, true}) {
        SCOPED_TRACE(early ? "let go during the spin-up" : "let go while firing");
        shooting->CancelFiringRequest();
        for (int i = 0; i < 20 && !spin->spinDown->IsPlaying(); ++i) {
            Step();
        }
        EXPECT_TRUE(spin->spinDown->IsPlaying()) << "no wind-down";
        EXPECT_FALSE(spin->spinUp->IsPlaying());
        shooting->RequestFiring();
        for (int i = 0; i < 20 && !spin->spinUp->IsPlaying(); ++i) {
            Step();
        }
        EXPECT_TRUE(spin->spinUp->IsPlaying()) << "the trigger again does not spin the barrels up";
    }
}

} // namespace
