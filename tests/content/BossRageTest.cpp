/*
 * Loads the male boss from its registered prefab and takes it through rage and back, checking the
 * materials its renderers actually use. The calm colours are recorded first, then compared after
 * MaleBossAngry and again after MaleBossUnAngry. A frame is stepped after each call before
 * anything is read.
 */
#include "ZombieSceneFixture.h"

#include "battle/boss/BossZombieAttack.h"
#include "battle/zombie/ZombieSkin.h"
#include "content/bosses/BossPrefabs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Grimhollow;

// The shipped male shows its rage: every body mesh turns redder and glows, the smoke rises from its chest,
// and calming down gives the body its own colours back.
TEST_F(ZombieSceneTest, TheRagingMaleFlushesAndSmokesUntilItCalms) {
    content::BossPrefabs::Register();
    auto* object = engine::World::Get().Instantiate(content::BossPrefabs::PathOf(Zombie::MaleBossType));
    ASSERT_NE(object, nullptr);
    auto& male = *object->GetComponent<Zombie>();
    ZombieSkin& skin = *male.zombieSkin;
    // With no renderers the loops below would check nothing and still pass.
    ASSERT_FALSE(skin.availableSkins.empty());
    std::vector<glm::vec4> calm;
    for (auto& renderer : skin.availableSkins) {
        calm.push_back(renderer->MaterialFor(0)->Color());
    }
    male.MaleBossAngry();
    Step(1);
    for (std::size_t i = 0; i < calm.size(); ++i) {
        const engine::Material& flushed = *skin.availableSkins[i]->MaterialFor(0);
        // Redder is measured as less green than before, so a material with no green to lose would
        // fail.
        EXPECT_LT(flushed.Color().g, calm[i].g) << i;
        EXPECT_GT(flushed.Emission().r, 0) << i;
    }
    ASSERT_TRUE(male.bossZombieAttack->effectMaleBossAngry);
    EXPECT_TRUE(male.bossZombieAttack->effectMaleBossAngry->IsPlaying());
    male.MaleBossUnAngry();
    Step(1);
    for (std::size_t i = 0; i < calm.size(); ++i) {
        const engine::Material& back = *skin.availableSkins[i]->MaterialFor(0);
        // Compared exactly: calming must bring back the stored colour, not one that is merely
        // close.
        EXPECT_EQ(back.Color(), calm[i]) << i;
        EXPECT_EQ(back.Emission(), glm::vec4(0)) << i;
    }
    EXPECT_FALSE(male.bossZombieAttack->effectMaleBossAngry->IsPlaying());
}
