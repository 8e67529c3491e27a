#include "RigContent.h"
#include "WeaponFixture.h"
#include "battle/boss/BossNormalObject.h"

#include "content/weapons/FirstPersonRig.h"
#include "data/UserData.h"
#include "data/profile/WeaponList.h"
#include "data/tables/GameTables.h"
#include "data/weapons/GunList.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/UserContext.h"
#include "ui/pause/GamePausedMenu.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/GunSoundEventListener.h"
#include "weapons/guns/Hand.h"
#include "weapons/hits/MeleeMechanism.h"
#include "weapons/hits/ShootFromCamera.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/ArmsFillLight.h"
#include "weapons/player/CameraShaker.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Grimhollow {

// The built rig with the generated arms and their controller, headless: the raise, reload and
// lowering clips raise the events the weapons wait for, at their own pace.
class RigTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LoadRigContent("fp_arms_crowbar.glb")) {
            GTEST_SKIP() << "artgen output not built";
        }
        engine::GameObject& rig = content::FirstPersonRig::Build();
        rig.AddComponent<GunList>();
        player = rig.GetComponent<Player>();
        rack = player->weaponSelector.Get();
        Step(1.0 / 30); // the loaders read the tables
    }
    void TearDown() override { engine::World::Reset(); }

    void Step(double seconds) {
        for (; seconds > 1e-9; seconds -= 1.0 / 30) {
            now += 1.0 / 30;
            engine::World::Get().Step(now);
        }
    }
    Hand& Arms() { return *rack->guns[0]->hand; }

    double now = 0;
    Player* player = nullptr;
    WeaponSelector* rack = nullptr;
};

// The rack from assets/weapons/rack.json, its statistics from the gun tables: both weapons are owned
// from the start, at level 1.
TEST_F(RigTest, TheRackHoldsThePistolAndTheCrowbarInIdOrderWithTheirTableStatistics) {
    ASSERT_EQ(rack->guns.size(), 17u);
    for (std::size_t k = 0; k < rack->guns.size(); ++k) {
        EXPECT_EQ(rack->guns[k]->spec->gunId, int(k) + 1);
    }
    EXPECT_EQ(rack->guns[1]->_weaponType, WeaponType::Melee);
    EXPECT_FALSE(rack->guns[0]->renderers.empty()) << "the pistol shows the arms model's pistol";
    EXPECT_EQ(rack->handAnims.size(), rack->guns.size());
    for (auto& gun : {rack->guns[0], rack->guns[1]}) {
        EXPECT_EQ(gun->spec->gunLevel, 1) << gun->spec->gunName;
        EXPECT_TRUE(gun->Usable()) << gun->spec->gunName;
    }
    const GunSpec& pistol = *rack->guns[0]->spec;
    EXPECT_EQ(pistol.damage, 34);
    EXPECT_EQ(pistol.magazineSize, 12);
    EXPECT_EQ(pistol.fireRateInRpm, 240);
    EXPECT_EQ(rack->guns[0]->LoadedBulletCount(), 12);
    EXPECT_EQ(rack->guns[0]->RemainingAmmo(), GunSpec::UnlimitedReserve);
    EXPECT_EQ(UserData::WeaponList().Value()->GetWeapon(2).level, 1);
}

TEST_F(RigTest, TheClipsRaiseReloadAndLowerTheWeapon) {
    rack->SetActive(true);
    Step(0.3);
    EXPECT_FALSE(Arms().IsHandReady()) << "still raising";
    Step(0.4);
    ASSERT_TRUE(Arms().IsHandReady());
    EXPECT_TRUE(Arms().anim->IsInState("Armature_Idle") || Arms().anim->IsInTransition());

    Gun& pistol = *rack->guns[0];
    pistol.SetLoadedBulletCount(3);
    player->weaponTrigger->OnReloadButtonClick();
    Step(1.1); // the pistol's reload is 1400 ms over a 1400 ms base: the clip plays at speed 1
    EXPECT_TRUE(pistol.shooting->IsReloading()) << "the magazine goes in at 1.6 s of the clip";
    EXPECT_EQ(pistol.LoadedBulletCount(), 3);
    auto* sounds = Arms().gameObject().GetComponent<GunSoundEventListener>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->sfxReload_Magin && sounds->sfxReload_Magin->IsPlaying())
        << "the magazine is heard going in";
    Step(0.6);
    EXPECT_FALSE(pistol.shooting->IsReloading());
    EXPECT_EQ(pistol.LoadedBulletCount(), 12);
    EXPECT_EQ(pistol.RemainingAmmo(), GunSpec::UnlimitedReserve);

    rack->SelectWeapon(1);
    Step(0.2);
    EXPECT_TRUE(pistol.isActive);
    Step(0.3);
    EXPECT_FALSE(pistol.isActive) << "the lowering clip's end shows the crowbar";
    EXPECT_TRUE(rack->guns[1]->isActive);
    Hand& crowbarArms = *rack->guns[1]->hand;
    EXPECT_NE(&crowbarArms, &Arms()) << "the crowbar has arms of its own";
    EXPECT_FALSE(pistol.renderers.front()->IsEnabled()) << "the pistol's arms are hidden with it";
    Step(0.7);
    EXPECT_TRUE(crowbarArms.IsHandReady());

    // The wave reset jumps the arms down without the lowering's end event, so nothing comes up.
    crowbarArms.Reset(ResetMode::RETRY);
    rack->SetActive(false);
    rack->SetEnabled(true);
    Step(1);
    EXPECT_FALSE(rack->guns[0]->isActive);
    EXPECT_FALSE(rack->guns[1]->isActive);
}

// A retry from the pause screen starts the wave over with the player whole and the battle's weapon
// coming up again in the player's hands, though the wave reset drops the arms without the lowering's end.
TEST_F(RigTest, APauseRetryRefillsThePlayerAndRaisesTheWeaponAgain) {
    player->gunList = player->gameObject().GetComponent<GunList>();
    rack->SetActive(true);
    Step(0.8);
    ASSERT_TRUE(Arms().IsHandReady());
    PlayerHealth& health = *player->playerHealth;
    health.TakeDamage(3, nullptr, -1);
    ASSERT_FALSE(health.IsFullHealth());

    engine::GameObject::Create("Pause").AddComponent<GamePausedMenu>().OnRetryButtonClicked();
    EXPECT_TRUE(health.IsFullHealth());
    Step(1);
    EXPECT_TRUE(rack->guns[0]->isActive);
    EXPECT_TRUE(Arms().anim->GetBool("IsActive"));
    EXPECT_FALSE(Arms().anim->IsInState("Armature_HandDown_01")) << "the arms stayed down";
}

// What the boss throws is heard landing on the player: a leg as a blow, a barrel as a steel drum's clang.
TEST_F(RigTest, AThrownBossObjectIsHeardLandingOnThePlayer) {
    rack->SetActive(true);
    Step(0.8);
    PlayerHealth& health = *player->playerHealth;
    ASSERT_TRUE(health.sfxHit && health.sfxHitByBarrel);
    struct Case {
        BossObjectType type;
        engine::AudioSource& heard;
        engine::AudioSource& silent;
        const char* clip;
    };
    const Case cases[] = {
        {BossObjectType::HamlegNormal, *health.sfxHit, *health.sfxHitByBarrel, "boss_hit_player.wav"},
        {BossObjectType::Barrel, *health.sfxHitByBarrel, *health.sfxHit, "boss_barrel_hit_player.wav"}};
    for (const Case& c : cases) {
        health.sfxHit->Stop();
        health.sfxHitByBarrel->Stop();
        BossNormalObject* thrown = nullptr;
        {
            engine::World::BuildScope scope;
            auto& object = engine::GameObject::Create("Thrown");
            object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
            thrown = &object.AddComponent<BossNormalObject>();
            thrown->bossObjectType = c.type;
            thrown->damage = 1;
        }
        Step(1.0 / 30);
        thrown->ThrowObject({0, 3, 10}, true);
        Step(thrown->duration() + 0.1);
        EXPECT_EQ(c.heard.clip->name, c.clip);
        EXPECT_TRUE(c.heard.IsPlaying()) << c.clip;
        EXPECT_FALSE(c.silent.IsPlaying()) << c.clip;
    }
}

// The crowbar's blow lands when its swing clip says so, with the hit sound in place of the swing's
// whoosh, and it alternates two swing clips: the first swing's end makes the second one next, and a
// second without swinging starts the combo over. (A magazine of one reloads in the frame of the swing
// and sends the arms back to idle before they swing, so this crowbar holds ten.)
TEST_F(RigTest, CrowbarSwingsHitAndAlternate) {
    Gun& crowbar = *rack->guns[1];
    rack->selectedIndex = 1;
    rack->SetActive(true);
    Step(0.7);
    ASSERT_TRUE(crowbar.hand->IsHandReady());
    crowbar.spec->magazineSize = 10;
    crowbar.RefillBullets(true);
    ZombieHealth& zombie = AddTargetZombie(2, 1000);
    player->touchLook->transform().SetLocalEulerAngles({14, 0, 0}); // at the chest
    Step(1.0 / 30);
    player->weaponTrigger->OnShootButtonDown();
    Step(0.1);
    player->weaponTrigger->OnShootButtonUp();
    EXPECT_EQ(zombie.HealthPoint(), 1000) << "the crowbar is still on its way";
    EXPECT_TRUE(crowbar.hand->anim->IsInState("Armature_Fire"));
    Step(0.3);
    EXPECT_EQ(zombie.HealthPoint(), 1000 - crowbar.spec->damage);
    ASSERT_TRUE(crowbar.sfxHit);
    EXPECT_EQ(crowbar.sfxHit->clip->name, "crowbar_hit.wav");
    EXPECT_TRUE(crowbar.sfxHit->IsPlaying());
    EXPECT_FALSE(crowbar.sfxShoot->IsPlaying());
    Step(0.4);
    EXPECT_EQ(crowbar.HitCount.Value(), 1) << "the second swing is next";
    Step(1.2);
    EXPECT_EQ(crowbar.HitCount.Value(), 0) << "left alone, the combo starts over";
}

// A switch in the middle of a reload, and back, with the reload button pressed while the arms come up
// again: the reload waits for them and then runs to its end.
TEST_F(RigTest, AReloadPressedWhileTheArmsComeUpRunsOnceTheyAreUp) {
    rack->SetActive(true);
    Step(0.8);
    Gun& pistol = *rack->guns[0];
    pistol.SetLoadedBulletCount(0);
    Step(0.5);
    ASSERT_TRUE(pistol.shooting->IsReloading());
    rack->SelectWeapon(1);
    Step(1.5);
    ASSERT_TRUE(rack->guns[1]->isActive);
    rack->SelectWeapon(0);
    for (int frame = 0; frame < 60 && !Arms().IsHandReady(); ++frame) {
        player->weaponTrigger->OnReloadButtonClick(); // a thumb on the button all along
        Step(1.0 / 30);
    }
    Step(3);
    EXPECT_TRUE(pistol.isActive);
    EXPECT_EQ(pistol.LoadedBulletCount(), 12);
    EXPECT_FALSE(pistol.shooting->IsReloading());
}

// A pistol shot throws one case and jolts the camera, and marks what it meets with its own mark alone:
// blood on a zombie, sparks on hard scenery, dust on anything else.
TEST_F(RigTest, APistolShotThrowsACaseAndMarksWhatItMeetsWithItsOwnMark) {
    rack->SetActive(true);
    Step(0.8);
    ASSERT_TRUE(Arms().IsHandReady());
    auto& pistol = dynamic_cast<ShootFromCamera&>(*rack->guns[0]->shooting);
    ASSERT_TRUE(pistol.shellEffect && pistol._bloodParticle && pistol.bulletImpactEffect &&
                pistol.dustEffect);
    engine::ParticleSystem* marks[] = {pistol._bloodParticle.Get(), pistol.bulletImpactEffect.Get(),
                                       pistol.dustEffect.Get()};
    struct Case {
        const char* target;
        engine::ParticleSystem* mark;
    };
    const Case cases[] = {{"zombie", marks[0]}, {"wall", marks[1]}, {"ground", marks[2]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        engine::GameObject* target = nullptr;
        if (std::string_view(c.target) == "zombie") {
            target = &AddTargetZombie(3, 1000).gameObject();
        } else {
            engine::World::BuildScope scope;
            target = &engine::GameObject::Create(c.target);
            target->transform().SetPosition({0, -0.5f, 3});
            target->AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.2f});
            if (std::string_view(c.target) == "wall") {
                target->tag = ShootFromCamera::BulletImpactEffectTag;
            }
        }
        player->touchLook->transform().SetLocalEulerAngles({9.5f, 0, 0}); // at the chest
        Step(1.0 / 30);
        player->weaponTrigger->OnShootButtonDown();
        Step(1.0 / 30);
        player->weaponTrigger->OnShootButtonUp();
        Step(1.0 / 30);
        EXPECT_EQ(pistol.shellEffect->AliveCount(), 1);
        EXPECT_GT(CameraShaker::Instance()->currentShakeAmount, 0);
        for (engine::ParticleSystem* mark : marks) {
            EXPECT_EQ(mark->AliveCount() > 0, mark == c.mark) << mark->gameObject().name;
        }
        target->SetActive(false);
        Step(1.5); // every mark and case has died away
    }
}

// At night the moon and the flat shade leave the first-person weapon a silhouette, so the arms get a fill
// of their own that only the weapon's camera sees; by day, clear or overcast, it stays off and the weapon
// looks as it always did. The shade and sun are those the places and the weather set.
TEST_F(RigTest, TheArmsGetAFillLightOnlyInTheDarkAndOnlyTheWeaponCameraSeesIt) {
    auto* arms = player->gameObject().GetComponentInChildren<ArmsFillLight>(true);
    ASSERT_NE(arms, nullptr);
    ASSERT_TRUE(arms->fill);
    auto& sun = engine::GameObject::Create("Sun").AddComponent<engine::Light>();
    sun.type = engine::LightType::Directional;
    struct Case {
        const char* name;
        glm::vec3 shade, sunColour;
        float sunIntensity;
        bool lit;
    };
    const Case cases[] = {{"clear day", {0.50f, 0.56f, 0.68f}, {1.0f, 0.88f, 0.70f}, 1.15f, false},
                          {"overcast day", {0.46f, 0.52f, 0.63f}, {1.0f, 0.82f, 0.60f}, 0.85f, false},
                          {"night", {0.16f, 0.20f, 0.32f}, {0.55f, 0.65f, 0.95f}, 0.45f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RenderSettings::Get().ambientSky = c.shade;
        sun.color = c.sunColour;
        sun.intensity = c.sunIntensity;
        Step(1.0 / 30);
        EXPECT_EQ(arms->fill->IsEnabled(), c.lit);
        EXPECT_EQ(arms->fill->intensity > 1, c.lit) << "too weak to read the weapon by";
    }
    int layer = arms->fill->gameObject().layer;
    for (auto* camera : engine::Camera::AllCameras()) {
        bool weaponCamera = (camera->cullingMask & (1u << content::FirstPersonRig::WeaponLayer)) != 0;
        EXPECT_EQ((camera->cullingMask & (1u << layer)) != 0, weaponCamera) << camera->gameObject().name;
    }
}

} // namespace Grimhollow
