#include "ZombieSceneFixture.h"

#include "battle/zombie/ZombieAttack.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/audio/AudioSource.h"

// Every body is heard winding up a blow and dying, each with its own groan: a kind left without its
// sounds fights and dies in silence.
TEST_F(ZombieSceneTest, EveryKindGroansAsItStrikesAndAsItDies) {
    BakeGround();
    float x = -9;
    for (const auto& kind : content::ZombiePrefabs::Kinds()) {
        SCOPED_TRACE(std::string(kind.path));
        auto& zombie = Spawn(kind.path, {x += 2.5f, 0, 12});
        Step(2);
        auto& attack = *zombie.zombieAttack;
        auto& health = *zombie.zombieHealth;
        ASSERT_TRUE(attack.sfxAttack && attack.sfxAttack->clip);
        ASSERT_TRUE(health.sfxDie && health.sfxDie->clip);
        EXPECT_NE(attack.sfxAttack->clip.Get(), health.sfxDie->clip.Get());
        attack.PlayAttackAnim();
        EXPECT_TRUE(attack.sfxAttack->IsPlaying());
        health.TakeDamage(1'000'000, nullptr, -1);
        Step(1);
        EXPECT_TRUE(health.sfxDie->IsPlaying());
    }
}
