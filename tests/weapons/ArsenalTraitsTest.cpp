#include "ArsenalFixture.h"

#include "battle/boss/BossObject.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "content/ui/UiPrefabs.h"
#include "content/weapons/ShotEffects.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SoundData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "ui/hud/BuffShieldIcon.h"
#include "ui/hud/CanvasBuff.h"
#include "weapons/buff/BuffDivineShield.h"
#include "weapons/flame/Flame.h"
#include "weapons/flame/FlameImpact.h"
#include "weapons/flame/ShootFromParticle.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/guns/GunSoundEventListener.h"
#include "weapons/projectiles/SawBehaviour.h"
#include "weapons/projectiles/ShurikenController.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

namespace {
void Tap(WeaponTrigger& trigger) {
    trigger.OnShootButtonDown();
}

/// The shield's HUD mark with its two fills, its lit glyph and its count.
BuffShieldIcon& AddShieldIcon(glm::vec4 lit) {
    engine::World::BuildScope scope;
    auto& hud = engine::GameObject::Create("Hud");
    auto& frame = engine::RectTransform::Create("ShieldIcon", hud.transform());
    auto image = [&frame](const char* name) -> engine::UiImage& {
        return engine::RectTransform::Create(name, frame.transform())
            .gameObject()
            .AddComponent<engine::UiImage>();
    };
    auto& icon = frame.gameObject().AddComponent<BuffShieldIcon>();
    icon._inUseShieldBGSprite = engine::Ref<engine::UiImage>(image("Ring"));
    icon._inUseShieldSprite = engine::Ref<engine::UiImage>(image("Fill"));
    icon._activeShieldSprite = engine::Ref<engine::UiImage>(image("Ready"));
    icon._activeShieldSprite->color = lit;
    icon._countText = engine::Ref<engine::UiText>(engine::RectTransform::Create("Count", frame.transform())
                                                      .gameObject()
                                                      .AddComponent<engine::UiText>());
    return icon;
}
} // namespace

// One press of the firework launcher with bullets to spare: one bullet buys a salvo of five, one from
// each pool, and the trigger must be pressed again for the next.
TEST_F(ArsenalTest, AFireworkPressLaunchesFiveForOneRound) {
    BuildArsenal();
    Raise(14);
    Tap(*trigger);
    Step(0.02);
    SendArms("LaunchFirework");
    Step(0.5); // five launches 0.05 s apart, each wait resumed on a later frame
    for (const char* tag : {"Firework_01", "Firework_02", "Firework_03", "Firework_04", "Firework_05"}) {
        EXPECT_EQ(Flying(tag), 1) << tag;
    }
    EXPECT_EQ(InHand().LoadedBulletCount(), 5);
    EXPECT_FALSE(InHand().shooting->requestFire);
    Step(1.2);
    EXPECT_EQ(InHand().LoadedBulletCount(), 5) << "held or not, no second salvo without a press";
}

// A shuriken throw spends three and fans three stars 15 degrees apart about the view's up axis, the
// middle one along the aim.
TEST_F(ArsenalTest, AShurikenThrowIsAFanOfThree) {
    BuildArsenal();
    Raise(15);
    Tap(*trigger);
    Step(0.02);
    trigger->OnShootButtonUp();
    EXPECT_EQ(InHand().LoadedBulletCount(), 6);
    SendArms("Handle_ShootShuriken_1");
    std::vector<glm::vec3> directions;
    for (const auto& star : pools->GetPoolFromTag("Shuriken")->Objects()) {
        if (star->ActiveSelf()) {
            directions.push_back(star->transform().Forward());
        }
    }
    ASSERT_EQ(directions.size(), 3u);
    EXPECT_NEAR(directions[1].z, 1, 1e-4f);
    for (int side : {0, 2}) {
        EXPECT_NEAR(glm::degrees(std::acos(glm::dot(directions[side], directions[1]))), 15, 0.1f);
        EXPECT_NEAR(directions[side].y, 0, 1e-4f) << "turned about the up axis";
    }
    EXPECT_LT(directions[0].x * directions[2].x, 0) << "one to each side";
}

// The lightning strikes the aimed zombie and jumps to the nearest ones within reach, three in all: the
// fourth of a line 3 m apart is out of the chain, and each struck zombie is hurt once.
TEST_F(ArsenalTest, LightningChainsToTheNearestUpToItsLimit) {
    BuildArsenal();
    std::vector<ZombieHealth*> line;
    for (float z : {10.0f, 13.0f, 16.0f, 19.0f}) {
        line.push_back(&AddLiveZombie({0, 0, z}, 1000));
    }
    AimAtHeight(-0.5f, 10);
    Raise(8);
    Tap(*trigger);
    Step(0.02);
    trigger->OnShootButtonUp();
    EXPECT_EQ(1000 - line[0]->HealthPoint(), 100);
    EXPECT_EQ(1000 - line[1]->HealthPoint(), 100);
    EXPECT_EQ(1000 - line[2]->HealthPoint(), 100);
    EXPECT_EQ(line[3]->HealthPoint(), 1000);
}

// A charged pellet pierces: two zombies in line are both hurt, and its kills leave the streak alone.
TEST_F(ArsenalTest, AChargedShotPiercesAndFeedsNoStreak) {
    BuildArsenal();
    // Chests at eye height, the view level: one line through both.
    ZombieHealth& near = AddLiveZombie({0, 0.5f, 8}, 1000);
    ZombieHealth& far = AddLiveZombie({0, 0.5f, 14}, 50);
    AimAtHeight(0, 8);
    Raise(9);
    trigger->OnShootButtonDown();
    Step(0.9);
    EXPECT_EQ(near.HealthPoint(), 1000) << "still charging";
    Step(0.3);
    EXPECT_EQ(1000 - near.HealthPoint(), 100);
    EXPECT_FALSE(far.IsAlive());
    EXPECT_EQ(feedback->TotalKill.Value(), 0);
}

// A blade that never bursts by chance: it sticks in A, leaps to B, from B back to A (only the last
// victim is excluded), and at that third victim it bursts.
TEST_F(ArsenalTest, ASawLeapsBetweenZombiesAndBurstsAtItsThird) {
    BuildArsenal();
    ZombieHealth& a = AddLiveZombie({0, 0, 10}, 10000);
    ZombieHealth& b = AddLiveZombie({2, 0, 10}, 10000);
    for (const auto& blade : pools->GetPoolFromTag("Saw")->Objects()) {
        auto& saw = *blade->GetComponent<SawBehaviour>();
        saw._sawDeflectData.FirstShootExplodePercent = saw._sawDeflectData.SecondShootExplodePercent = -1;
    }
    AimAtHeight(-0.5f, 10);
    Raise(12);
    Tap(*trigger);
    Step(0.02);
    trigger->OnShootButtonUp();
    Step(1.0);
    EXPECT_EQ(10000 - a.HealthPoint(), 200) << "two blade hits";
    EXPECT_EQ(10000 - b.HealthPoint(), 100);
    Step(1.2);
    EXPECT_EQ(Flying("Explosive"), 1);
    EXPECT_EQ(10000 - a.HealthPoint(), 350) << "and the blast's 150";
    EXPECT_EQ(Flying("Saw"), 0);
}

// The chance test: r in 0..99 bursts when r <= the percentage, so 100 always bursts at the first hit.
TEST_F(ArsenalTest, ASawSureToBurstBurstsAtItsFirstZombie) {
    BuildArsenal();
    ZombieHealth& a = AddLiveZombie({0, 0, 10}, 10000);
    ZombieHealth& b = AddLiveZombie({2, 0, 10}, 10000);
    for (const auto& blade : pools->GetPoolFromTag("Saw")->Objects()) {
        blade->GetComponent<SawBehaviour>()->_sawDeflectData.FirstShootExplodePercent = 100;
    }
    AimAtHeight(-0.5f, 10);
    Raise(12);
    Tap(*trigger);
    Step(0.02);
    trigger->OnShootButtonUp();
    Step(2);
    EXPECT_EQ(10000 - a.HealthPoint(), 250);
    EXPECT_EQ(10000 - b.HealthPoint(), 150) << "no leap, only the blast";
}

// A blade whirrs in flight and, with no zombie left to leap to, bites its last: that bite is heard on
// after the blade is put away, which silences whatever plays on the blade itself.
TEST_F(ArsenalTest, ASawIsHeardInFlightAndAtItsLastBite) {
    engine::Resources::SetSearchPath({GRIM_BINARY_DIR "/generated"});
    BuildArsenal();
    ZombieHealth& only = AddLiveZombie({0, 0, 10}, 10000);
    for (const auto& blade : pools->GetPoolFromTag("Saw")->Objects()) {
        blade->GetComponent<SawBehaviour>()->_sawDeflectData.FirstShootExplodePercent = -1;
    }
    AimAtHeight(-0.5f, 10);
    Raise(12);
    Tap(*trigger);
    Step(0.02);
    trigger->OnShootButtonUp();
    SawBehaviour* saw = nullptr;
    for (const auto& blade : pools->GetPoolFromTag("Saw")->Objects()) {
        if (blade->ActiveSelf()) {
            saw = blade->GetComponent<SawBehaviour>();
        }
    }
    ASSERT_NE(saw, nullptr);
    ASSERT_TRUE(saw->sfxFlight && saw->sfxHit);
    EXPECT_TRUE(saw->sfxFlight->IsPlaying());
    EXPECT_FALSE(saw->sfxHit->IsPlaying());
    Step(1.0);
    EXPECT_EQ(10000 - only.HealthPoint(), 100);
    EXPECT_EQ(Flying("Saw"), 0);
    EXPECT_FALSE(saw->sfxFlight->IsPlaying());
    EXPECT_EQ(saw->sfxHit->clip->name, "saw_hit.wav");
    EXPECT_TRUE(saw->sfxHit->IsPlaying()) << "the last bite was cut off with the blade";
}

// A barrel shot among two zombies kills both: one multi-kill at the barrel, two for the streak. A
// retry makes it whole, and it bursts again.
TEST_F(ArsenalTest, ABarrelMultiKillsAndComesBackOnARetry) {
    BuildArsenal();
    ExplosiveBarrel* barrel = nullptr;
    {
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("Barrel");
        object.transform().SetPosition({0, 0, 10});
        auto& ball = object.AddComponent<engine::SphereCollider>();
        ball.SetRadius(0.4f);
        barrel = &object.AddComponent<ExplosiveBarrel>();
        barrel->explosiveCollider = ball;
        barrel->damage = 500;
    }
    int multiKills = 0;
    feedback->OnShowFeedbackMultikill.Subscribe([&](glm::vec3) { ++multiKills; });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ZombieHealth& left = AddLiveZombie({1.5f, 0, 11}, 100);
        ZombieHealth& right = AddLiveZombie({-1.5f, 0, 11}, 100);
        int kills = feedback->TotalKill.Value();
        AimAtHeight(0, 10);
        Raise(1);
        Tap(*trigger);
        Step(0.02);
        trigger->OnShootButtonUp();
        EXPECT_TRUE(barrel->IsExploded());
        EXPECT_FALSE(left.IsAlive());
        EXPECT_FALSE(right.IsAlive());
        EXPECT_EQ(multiKills, round + 1);
        EXPECT_EQ(feedback->TotalKill.Value() - kills, 2);
        EXPECT_FALSE(barrel->explosiveCollider->IsEnabled());
        barrel->Reset(ResetMode::RETRY);
        EXPECT_FALSE(barrel->IsExploded());
        EXPECT_TRUE(barrel->explosiveCollider->IsEnabled());
        Step(1.1); // the pistol's cooldown
    }
}

// The divine shield of the blade in hand: the arming blow hurts and counts, two more are absorbed,
// then it cools down and is ready again; a blow with another weapon in hand neither arms nor counts.
TEST_F(ArsenalTest, TheShieldCountsItsBlowsAndCoolsDown) {
    BuildArsenal();
    auto& shield = *rack->guns[15]->gameObject().GetComponent<BuffDivineShield>();
    shield._config = {.effectTime = 5, .hitIgnoreCount = 3, .cooldown = 2};
    health->originalHealthPoint = 1000;
    health->SetHealthPoint(1000);
    flow->OnBattleStart.OnNext({});
    Raise(1);
    health->TakeDamage(10, nullptr, -1);
    EXPECT_FALSE(shield._isTriggeredByAttack) << "not with the pistol in hand";
    EXPECT_EQ(shield.hitIgnoreCount, 3);

    Switch(16);
    int before = health->HealthPoint();
    health->TakeDamage(10, nullptr, -1);
    EXPECT_EQ(before - health->HealthPoint(), 10) << "the arming blow hurts";
    EXPECT_EQ(shield.hitIgnoreCount, 2);
    Step(0.02);
    health->TakeDamage(10, nullptr, -1);
    health->TakeDamage(10, nullptr, -1);
    EXPECT_EQ(before - health->HealthPoint(), 10) << "two blows absorbed";
    EXPECT_EQ(shield.hitIgnoreCount, 0);
    Step(0.02);
    health->TakeDamage(10, nullptr, -1);
    EXPECT_EQ(before - health->HealthPoint(), 20) << "used up: cooling down";
    Step(2.1);
    EXPECT_EQ(shield.hitIgnoreCount, 3) << "ready again";
    EXPECT_FALSE(shield._isTriggeredByAttack);
}

// What the player sees of the shield: the icon shows only with the blade in hand, its fill drains with
// the shield's time and refills with the cool-down, its count follows the blows; the overlay is on while
// the shield protects and goes with the battle's end at once.
TEST_F(ArsenalTest, TheShieldsIconAndOverlayFollowIt) {
    BuildArsenal();
    auto& shield = *rack->guns[15]->gameObject().GetComponent<BuffDivineShield>();
    shield._config = {.effectTime = 2, .hitIgnoreCount = 3, .cooldown = 4};
    health->originalHealthPoint = 1000;
    health->SetHealthPoint(1000);
    const glm::vec4 lit{0.3f, 0.8f, 1, 1};
    BuffShieldIcon& icon = AddShieldIcon(lit);
    shield._shieldIcon = engine::Ref<BuffShieldIcon>(icon);
    CanvasBuff* overlay = nullptr;
    {
        engine::World::BuildScope scope;
        overlay = content::ui::BuildBuffCanvas().GetComponent<CanvasBuff>();
    }
    ASSERT_NE(overlay, nullptr);
    player->canvasBuff = engine::Ref<CanvasBuff>(overlay);
    auto shown = [&icon] { return icon.gameObject().ActiveSelf(); };
    auto tinted = [overlay] { return overlay->_imgEnergyShield->gameObject().ActiveSelf(); };
    auto count = [&icon] { return icon._countText->GetText(); };
    EXPECT_FALSE(shown()) << "hidden until a battle";
    EXPECT_EQ(icon._activeColor, lit) << "the lit colour is read from the glyph";
    EXPECT_FALSE(tinted());

    flow->OnBattleStart.OnNext({});
    Raise(1);
    EXPECT_FALSE(shown()) << "not with the pistol in hand";
    Switch(16);
    EXPECT_TRUE(shown());
    EXPECT_EQ(count(), "3");
    EXPECT_FLOAT_EQ(icon._fillPercentage, 1);

    health->TakeDamage(10, nullptr, -1);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(icon._activeShieldSprite->color.a, 0) << "in use";
    Step(1);
    EXPECT_TRUE(tinted());
    EXPECT_NEAR(icon._fillPercentage, 0.5f, 0.05f) << "half the time left";
    EXPECT_NEAR(icon._inUseShieldSprite->fillAmount, icon._fillPercentage, 1e-6f);
    EXPECT_NEAR(icon._inUseShieldBGSprite->fillAmount, icon._fillPercentage, 1e-6f);
    Step(1.1);
    EXPECT_FALSE(tinted()) << "time used up";
    EXPECT_EQ(count(), "0");
    Step(2);
    EXPECT_NEAR(icon._fillPercentage, 0.5f, 0.05f) << "half the cool-down done";
    Step(2.1);
    EXPECT_EQ(count(), "3") << "ready again";
    EXPECT_EQ(icon._activeShieldSprite->color, lit);

    health->TakeDamage(10, nullptr, -1);
    Step(0.1);
    ASSERT_TRUE(tinted());
    flow->OnBattleEnd.OnNext({});
    EXPECT_FALSE(tinted()) << "gone with the battle's end, mid-shield";
    EXPECT_FALSE(health->_isInvincible);
}

// The mended faults: a dry tank puts the flame out; a burning zombie put back in its pool comes back
// unburnt; a star meeting a boss's thrown object off the zombie layer hurts it.
TEST_F(ArsenalTest, FlameStopsDryAndBurnsEndWithThePool) {
    BuildArsenal();
    ZombieHealth& zombie = AddLiveZombie({0, 0, 3}, 100000);
    AimAtHeight(-0.5f, 3);
    Raise(3);
    Gun& thrower = InHand();
    thrower.SetRemainingAmmo(0);
    auto& flame = static_cast<ShootFromParticle&>(*thrower.shooting);
    trigger->OnShootButtonDown();
    Step(3);
    EXPECT_EQ(thrower.LoadedBulletCount(), 0) << "never below empty";
    EXPECT_FALSE(flame.isAutoShooting);
    trigger->OnShootButtonUp();

    auto* burn = zombie.gameObject().GetComponent<FlameImpact>();
    ASSERT_NE(burn, nullptr) << "the flame reached the zombie";
    burn->StartBurning(1, 0.1f, 10);
    zombie.gameObject().SetActive(false);
    zombie.gameObject().SetActive(true);
    EXPECT_FALSE(burn->isBurning());
}

TEST_F(ArsenalTest, AStarHurtsABossObjectItMeets) {
    BuildArsenal();
    BossObject* thrown = nullptr;
    {
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("ThrownBarrel");
        object.transform().SetPosition({0, 0, 6});
        object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        thrown = &object.AddComponent<BossObject>();
    }
    AimAtHeight(0, 6);
    Raise(15);
    Tap(*trigger);
    Step(0.02);
    trigger->OnShootButtonUp();
    SendArms("Handle_ShootShuriken_1");
    Step(0.5);
    EXPECT_LE(thrown->currentHP, thrown->HP - 100);
    EXPECT_EQ(Flying("Shuriken"), 2) << "the middle star is spent on contact; the side ones fly past";
}

} // namespace Grimhollow

namespace Grimhollow {

namespace {
engine::Ref<engine::AudioSource> LoopingSound(engine::GameObject& object,
                                              std::shared_ptr<engine::AudioClip>& keep) {
    auto data = std::make_shared<engine::SoundData>();
    data->rate = 8000;
    data->channels = 1;
    data->samples.assign(8000 * 10, 0.1f);
    keep = std::make_shared<engine::AudioClip>(std::move(data), "hum");
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = keep.get();
    source.SetLoop(true);
    return source;
}
} // namespace

// Let go, the chainsaw winds down and hums again a second later, but only if it is still in hand.
TEST_F(ArsenalTest, TheChainsawHumsAgainOnlyInHand) {
    for (bool putAway : {false, true}) {
        SCOPED_TRACE(putAway ? "put away" : "in hand");
        SetUp();
        BuildArsenal();
        auto& saw = static_cast<ChainSaw&>(*rack->guns[5]);
        std::shared_ptr<engine::AudioClip> idleClip, cutClip;
        saw.sfxIdle = LoopingSound(saw.gameObject(), idleClip);
        saw.sfxShoot = LoopingSound(saw.gameObject(), cutClip);
        Raise(6);
        saw.sfxIdle->Play();
        trigger->OnShootButtonDown();
        Step(0.05);
        EXPECT_TRUE(saw.sfxShoot->IsPlaying());
        EXPECT_FALSE(saw.sfxIdle->IsPlaying()) << "the cut replaces the hum";
        trigger->OnShootButtonUp();
        EXPECT_FALSE(saw.sfxShoot->IsPlaying());
        if (putAway) {
            Switch(1);
        }
        Step(1.2);
        EXPECT_EQ(saw.sfxIdle->IsPlaying(), !putAway);
    }
}

} // namespace Grimhollow

namespace Grimhollow {

// A projectile leaves from the muzzle at the post's eye height, not from where its pooled object last
// stood (new, at the feet of the post), and does not burst on the cover between the two: it reaches the
// zombie it was aimed at.
TEST_F(ArsenalTest, ProjectilesLeaveFromTheMuzzleAndReachTheirMark) {
    struct Launch {
        int id;
        const char* event; ///< the arms' event that lets it go, if any
    };
    for (const Launch& launch : {Launch{4, "SpawnRocket"}, Launch{10, "SpawnRocket"}, Launch{12, nullptr},
                                 Launch{15, "Handle_ShootShuriken_1"}}) {
        SCOPED_TRACE("weapon " + std::to_string(launch.id));
        SetUp();
        BuildArsenal();
        constexpr float Eye = 1.6f;
        player->transform().SetPosition({0, Eye, 0});
        {
            engine::World::BuildScope scope;
            auto& ground = engine::GameObject::Create("Ground");
            ground.transform().SetPosition({0, -0.1f, 0});
            ground.AddComponent<engine::BoxCollider>().SetSize({40, 0.2f, 40});
            auto& cover = engine::GameObject::Create("Cover");
            cover.transform().SetPosition({0, Eye / 2, 0});
            cover.AddComponent<engine::BoxCollider>().SetSize({2, 0.1f, 2});
        }
        ZombieHealth& zombie = AddLiveZombie({0, Eye, 10}, 20);
        AimAtHeight(-0.5f, 10);
        Raise(launch.id);
        trigger->OnShootButtonDown();
        Step(0.02);
        if (launch.event != nullptr) {
            SendArms(launch.event);
        }
        Step(0.05);
        trigger->OnShootButtonUp();
        Step(0.8);
        EXPECT_FALSE(zombie.IsAlive()) << "health left " << zombie.HealthPoint();
    }
}

// A revive drops a rocket from above on the player's front: its blast kills the zombies round the post
// and spares those farther off.
TEST_F(ArsenalTest, AReviveDropsARocketThatClearsThePost) {
    BuildArsenal();
    {
        engine::World::BuildScope scope;
        auto& ground = engine::GameObject::Create("Ground");
        ground.transform().SetPosition({0, -1, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({40, 0.2f, 40});
    }
    ZombieHealth& near = AddLiveZombie({0, 0, 3}, 100000);
    ZombieHealth& far = AddLiveZombie({0, 0, 12}, 100000);
    player->Resurrect();
    EXPECT_EQ(Flying(player->protectRocket.c_str()), 1);
    Step(1);
    EXPECT_FALSE(near.IsAlive());
    EXPECT_TRUE(far.IsAlive());
    EXPECT_EQ(far.HealthPoint(), 100000);
}

// The reload clips' step events play their sounds at the saved volume; a step without a sound is silent.
TEST_F(ArsenalTest, ReloadStepsPlayTheirSounds) {
    SetProfile(UserData::SoundVolume(), 7);
    BuildArsenal();
    auto& listener = armsObject->AddComponent<GunSoundEventListener>();
    std::shared_ptr<engine::AudioClip> outClip, inClip;
    listener.sfxReload_Magout = LoopingSound(*armsObject, outClip);
    listener.sfxReload_Magin = LoopingSound(*armsObject, inClip);
    SendArms("OnMagoutEvent");
    SendArms("OnCoverUpEvent");
    EXPECT_TRUE(listener.sfxReload_Magout->IsPlaying());
    EXPECT_NEAR(listener.sfxReload_Magout->Volume(), 0.7f, 1e-6);
    EXPECT_FALSE(listener.sfxReload_Magin->IsPlaying());
    SendArms("OnMagintEvent");
    EXPECT_TRUE(listener.sfxReload_Magin->IsPlaying());
}

} // namespace Grimhollow

namespace Grimhollow {

// Raising an idling gun starts its hum at the sound setting, which it follows while it hums; putting it
// away silences it. The flamethrower's flame is there only while the flamethrower is in hand.
TEST_F(ArsenalTest, AnIdlingGunHumsOnlyInHand) {
    SetProfile(UserData::SoundVolume(), 5);
    BuildArsenal();
    auto& thrower = static_cast<Flamethrower&>(*rack->guns[2]);
    auto& saw = static_cast<ChainSaw&>(*rack->guns[5]);
    std::shared_ptr<engine::AudioClip> idleClip;
    saw.sfxIdle = LoopingSound(saw.gameObject(), idleClip);
    ASSERT_TRUE(thrower.flame);
    Raise(6);
    EXPECT_TRUE(saw.sfxIdle->IsPlaying());
    EXPECT_FALSE(thrower.flame->gameObject().ActiveSelf());
    SetProfile(UserData::SoundVolume(), 8);
    Step(0.02);
    EXPECT_NEAR(saw.sfxIdle->Volume(), 0.8f, 1e-6);
    Switch(3);
    EXPECT_FALSE(saw.sfxIdle->IsPlaying());
    EXPECT_TRUE(thrower.flame->gameObject().ActiveSelf());
}

} // namespace Grimhollow

namespace Grimhollow {

namespace {
/// Blood drops in the air from every weapon's blood effect at once.
int BloodDrops() {
    int drops = 0;
    for (const auto& system : engine::World::Get().FindObjectsOfType<engine::ParticleSystem>()) {
        drops += system->gameObject().name == "Blood" ? int(system->Particles().size()) : 0;
    }
    return drops;
}
} // namespace

// Every hit on a zombie throws its own burst of blood, also when several land in one frame: each of
// the shotgun's pellets, each zombie of a lightning chain, each hit box a charged shot crosses, a saw's
// bite and a flame's touch.
TEST_F(ArsenalTest, EachHitOnAZombieThrowsItsOwnBlood) {
    struct Case {
        const char* label;
        int id;
        std::vector<glm::vec3> zombies;
        float aimHeight, aimDistance;
        double hold; ///< seconds the trigger is held
        int bursts;  ///< 0: at least one
    };
    const Case cases[] = {
        {"six pellets at 2 m", 7, {{0, 0, 2}}, -0.5f, 2, 0.02, 6},
        {"a chain of three", 8, {{0, 0, 10}, {0, 0, 13}, {0, 0, 16}}, -0.5f, 10, 0.02, 3},
        {"a charged shot through two", 9, {{0, 0.5f, 8}, {0, 0.5f, 14}}, 0, 8, 1.3, 2},
        {"a saw blade", 12, {{0, 0, 10}}, -0.5f, 10, 0.02, 1},
        {"a flame", 3, {{0, 0, 3}}, -0.5f, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        BuildArsenal();
        for (glm::vec3 at : c.zombies) {
            AddLiveZombie(at, 100000);
        }
        AimAtHeight(c.aimHeight, c.aimDistance);
        Raise(c.id);
        if (auto* hitscan = dynamic_cast<ShootFromCamera*>(InHand().shooting.Get())) {
            // The fixture builds hitscan guns bare; the weapon prefab gives them the shot's effects.
            engine::World::BuildScope scope;
            content::ShotEffects::Add(*hitscan, content::WeaponEntry{}, hitscan->transform());
        }
        trigger->OnShootButtonDown();
        int most = 0;
        for (double t = 0; t < c.hold + 0.5; t += 0.02) {
            if (t >= c.hold) {
                trigger->OnShootButtonUp();
            }
            Step(0.02);
            most = std::max(most, BloodDrops());
        }
        const int perBurst = 14;
        if (c.bursts == 0) {
            EXPECT_GE(most, perBurst);
        } else {
            EXPECT_EQ(most, c.bursts * perBurst);
        }
    }
}

} // namespace Grimhollow
