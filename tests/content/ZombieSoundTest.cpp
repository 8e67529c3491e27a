/*
 * Checks zombie sounds through the playback state of their audio sources. One test drives a zombie
 * of each kind through wind-up, blow, hit and death by calling its attack and health components
 * directly; the other lets zombies walk for some seconds and counts their footfalls. The two
 * helpers judge how a source is set up and how many step sources play at the moment. In both tests
 * the ground is baked before anything is spawned.
 */
#include "ZombieSceneFixture.h"

#include "battle/zombie/ZombieAttack.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieSteps.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

bool PlacedInTheWorld(const engine::Ref<engine::AudioSource>& source) {
    return source && source->clip && source->spatial && source->minDistance < source->maxDistance;
}

// Counts playing sources, not walkers: a zombie with two steps sounding adds 2. Every zombie
// passed in must carry a ZombieSteps.
int StepsSounding(const std::vector<Zombie*>& zombies) {
    int sounding = 0;
    for (auto* zombie : zombies) {
        for (auto& step : zombie->gameObject().GetComponent<ZombieSteps>()->sfxSteps) {
            sounding += step->IsPlaying() ? 1 : 0;
        }
    }
    return sounding;
}

} // namespace

// Every body is heard from where it stands: winding up a blow and landing it, taking a bullet and dying,
// each with its own sound. A kind left without them fights and dies in silence.
TEST_F(ZombieSceneTest, EveryKindIsHeardStrikingBeingHitAndDying) {
    BakeGround();
    float x = -9;
    for (const auto& kind : content::ZombiePrefabs::Kinds()) {
        SCOPED_TRACE(std::string(kind.path));
        // The increment happens before use, so the first zombie stands at x = -6.5 and the next at
        // -4.
        auto& zombie = Spawn(kind.path, {x += 2.5f, 0, 12});
        Step(2);
        auto& attack = *zombie.zombieAttack;
        auto& health = *zombie.zombieHealth;
        for (auto* source : {&attack.sfxAttack, &attack.sfxBlow, &health.sfxHit, &health.sfxDie}) {
            EXPECT_TRUE(PlacedInTheWorld(*source));
        }
        EXPECT_NE(attack.sfxAttack->clip.Get(), health.sfxDie->clip.Get());
        attack.PlayAttackAnim();
        EXPECT_TRUE(attack.sfxAttack->IsPlaying());
        EXPECT_FALSE(attack.sfxBlow->IsPlaying()) << "the blow is heard when it lands, not at the wind-up";
        attack.CauseDamage();
        EXPECT_TRUE(attack.sfxBlow->IsPlaying());

        ShootingMechanism::Impact impact;
        impact.part = zombie.gameObject().GetComponentInChildren<ZombieBodyPart>();
        ASSERT_TRUE(impact.part);
        health.TakeDamageByBodyPart(impact, 1, false, nullptr, -1);
        EXPECT_TRUE(health.sfxHit->IsPlaying());
        health.TakeDamage(1'000'000, nullptr, -1);
        Step(1);
        EXPECT_TRUE(health.sfxDie->IsPlaying());
        // The first hit may still be sounding. Once it is stopped, only the next call could set
        // the source playing again.
        health.sfxHit->Stop();
        health.TakeDamageByBodyPart(impact, 1, false, nullptr, -1);
        EXPECT_FALSE(health.sfxHit->IsPlaying()) << "a shot into a corpse";
    }
}

// Footfalls follow the walk near the player, a few at a time however many walk, and far ones are not
// heard at all.
TEST_F(ZombieSceneTest, OnlyNearWalkersAreHeardStepAndOnlyAFewAtOnce) {
    // Sounds end by the engine's clock, which must move with the frames here.
    auto owned = std::make_unique<engine::ManualClock>(0);
    // Taken before the move, because the unique_ptr is empty afterwards and the test still has to
    // advance the clock.
    engine::ManualClock& clock = *owned;
    engine::Clock::Install(std::move(owned));
    BakeGround();
    // Returns the peak number of step sources playing at once and fills footfalls with the starts
    // for each zombie. A start is a change from silent to sounding between frames: playing,
    // playing, silent, playing counts as 2. A step that begins while another of the same zombie
    // still sounds adds nothing.
    auto run = [&](const std::vector<Zombie*>& zombies, float seconds, std::vector<int>& footfalls) {
        int mostAtOnce = 0;
        std::vector<bool> wasPlaying(zombies.size(), false);
        footfalls.assign(zombies.size(), 0);
        for (int frame = 0; frame < int(seconds * 30); ++frame) {
            clock.Advance(1.0 / 30);
            Step(1);
            mostAtOnce = std::max(mostAtOnce, StepsSounding(zombies));
            for (std::size_t i = 0; i < zombies.size(); ++i) {
                bool playing = StepsSounding({zombies[i]}) > 0;
                footfalls[i] += playing && !wasPlaying[i] ? 1 : 0;
                wasPlaying[i] = playing;
            }
        }
        return mostAtOnce;
    };
    std::vector<int> footfalls;
    Zombie& far = Spawn("prefabs/zombies/normal", {0, 0, -19});
    EXPECT_EQ(run({&far}, 4, footfalls), 0) << "a walker far from the player";
    // Silence proves nothing about a zombie that stands still, so it must be walking.
    ASSERT_EQ(far.CurrentState, Zombie::MOVE);
    far.gameObject().SetActive(false);

    std::vector<Zombie*> near;
    for (int i = 0; i < 8; ++i) {
        near.push_back(&Spawn("prefabs/zombies/normal", {-7 + 2.0f * float(i), 0, 8}));
    }
    int mostAtOnce = run(near, 8, footfalls);
    // The second run overwrote the counts, so these belong to the eight near walkers only.
    EXPECT_GT(*std::max_element(footfalls.begin(), footfalls.end()), 2) << "steps as it walks";
    EXPECT_LE(mostAtOnce, ZombieSteps::MaxVoices);
    EXPECT_GE(mostAtOnce, 2);
}
