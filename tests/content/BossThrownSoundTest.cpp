#include "ZombieSceneFixture.h"

#include "battle/boss/BossExplosionObject.h"
#include "battle/boss/BossNormalObject.h"
#include "battle/boss/BossObjectType.h"
#include "content/bosses/BossPrefabs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <string>

using namespace Grimhollow;

// Each shipped thrown object is heard when the player shoots it down in flight: a leg with its own
// hit sound as it is knocked away, a barrel or a leg with a barrel with the blast.
TEST_F(ZombieSceneTest, AThrownObjectShotDownIsHeard) {
    content::BossPrefabs::Register();
    struct Case {
        const char* tag;
        const char* clip;
    };
    const Case cases[] = {{BossObjectPools::HamLegNormal, "boss_hamleg_hit.wav"},
                          {BossObjectPools::HamLegHasBarrel, "explosion.wav"},
                          {BossObjectPools::ExplosiveBarrel, "explosion.wav"}};
    for (const Case& c : cases) {
        auto* object = engine::World::Get().Instantiate(std::string("Prefabs/Bosses/") + c.tag);
        ASSERT_NE(object, nullptr) << c.tag;
        object->SetActive(true);
        Step(2);
        auto& thrown = *object->GetComponent<BossObject>();
        thrown.ThrowObject({0, 3, 10}, true);
        Step(3);
        thrown.TakeDamage(int(thrown.HP));
        ASSERT_TRUE(thrown.isDestroy) << c.tag;
        auto* leg = dynamic_cast<BossNormalObject*>(&thrown);
        auto* barrel = dynamic_cast<BossExplosionObject*>(&thrown);
        ASSERT_TRUE(leg != nullptr || barrel != nullptr) << c.tag;
        engine::AudioSource* heard = leg != nullptr ? leg->sfxHit.Get() : barrel->sfxExplosion.Get();
        ASSERT_NE(heard, nullptr) << c.tag;
        EXPECT_EQ(heard->clip->name, c.clip);
        EXPECT_TRUE(heard->IsPlaying()) << c.tag;
    }
}
