/*
 * Checks the list of spawn slots that a wave's row turns into: how hit points and gold are shared,
 * in what order the kinds stand, where they appear and what becomes of bosses. Each test publishes
 * its row, builds the scene and runs two frames, after which the spawner's SpawnArray can be read.
 * To get a second list from the same scene, a reset comes before PrepareZombies.
 */
#include "BattleFixture.h"

#include "battle/flow/ResetWaveHelper.h"

#include <glm/geometric.hpp>

#include <numeric>

// Hit points and gold shared out of the row's totals, in list order.
TEST_F(BattleTest, TheListSharesHitPointsAndGoldOfTheRowInFloat) {
    struct Case {
        Tolvane::BattleWaveConfigData row;
        std::vector<int> hp;
        std::vector<std::int64_t> gold;
    };
    // The expected gold follows the hit points, rounded down, and the last slot takes what is
    // left. In the second row 3 of 7 points earn 3 / 7 * 10 = 4.28, so 4, and the last slot gets
    // 6; the odd hit point of 7 / 2 goes to nobody.
    std::vector<Case> cases = {
        {Day({3}, 30, 0, 100), {10, 10, 10}, {33, 33, 34}},
        {Day({2}, 7, 0, 10), {3, 3}, {4, 6}},
        // The male boss comes first; its share is of the boss total.
        {Day({1, 0, 0, 0, 0, 0, 0, 0, 1}, 10, 90, 50), {90, 10}, {45, 5}},
    };
    PublishDays({cases[0].row});
    Build(3, 3);
    Step(2);
    for (const Case& c : cases) {
        PublishDays({c.row});
        ResetWaveHelper::Reset(ResetMode::RETRY);
        spawner->PrepareZombies();
        ASSERT_EQ(spawner->SpawnArray.size(), c.hp.size());
        std::int64_t total = 0;
        for (std::size_t i = 0; i < c.hp.size(); ++i) {
            EXPECT_EQ(spawner->SpawnArray[i].Hp, c.hp[i]) << "slot " << i;
            EXPECT_EQ(spawner->SpawnArray[i].Gold, c.gold[i]) << "slot " << i;
            total += spawner->SpawnArray[i].Gold;
        }
        EXPECT_EQ(total, c.row.RewardGold);
        EXPECT_EQ(Scoring::ZombiesInWave().Value(), static_cast<int>(c.hp.size()));
    }
}

TEST_F(BattleTest, OneSeedGivesOneOrderAndScatterWithinThePointsArea) {
    PublishDays({Day({4, 3, 2, 0, 0, 0, 1}, 100, 0, 100, 10, 42)});
    Build();
    Step(2);
    // A copy, since the second PrepareZombies fills the same array again.
    auto first = spawner->SpawnArray;
    ASSERT_EQ(first.size(), 10u);
    spawner->Reset(ResetMode::RETRY);
    spawner->PrepareZombies();
    ASSERT_EQ(spawner->SpawnArray.size(), first.size());
    bool mixed = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(spawner->SpawnArray[i].ZombieType, first[i].ZombieType);
        EXPECT_EQ(spawner->SpawnArray[i].SpawnPos, first[i].SpawnPos);
        mixed |= i > 0 && first[i].ZombieType != first[i - 1].ZombieType;
        // Scale (2, 1.9, 4): 1 m across and 2 m along either way, entrance 1.
        glm::vec3 centre = first[i].spawnPoint->transform().Position();
        EXPECT_LE(std::abs(first[i].SpawnPos.x - centre.x), 1.0f);
        EXPECT_LE(std::abs(first[i].SpawnPos.z - centre.z), 2.0f);
        EXPECT_EQ(first[i].SpawnType, 1);
    }
    EXPECT_TRUE(mixed) << "the kinds were not shuffled";
}

TEST_F(BattleTest, TwoBossesPutTheMaleFirstAndSetTheFemaleAsideForTheSummons) {
    // Entry i counts the zombies of type i + 1, so this row asks for two of type 1 and one each of
    // types 8 and 9.
    PublishDays({Day({2, 0, 0, 0, 0, 0, 0, 1, 1}, 20, 100, 60)});
    Build(3, 3);
    Step(2);
    ASSERT_EQ(spawner->SpawnArray.size(), 3u);
    EXPECT_EQ(spawner->SpawnArray[0].ZombieType, 9);
    EXPECT_TRUE(spawner->hasTwoBoss);
    EXPECT_EQ(spawner->spawnSummonFemaleBoss.ZombieType, 8);
    EXPECT_TRUE(spawner->spawnSummonFemaleBoss.isSummond);
    EXPECT_TRUE(spawner->spawnSummonFemaleBoss.isInHole);
    EXPECT_EQ(spawner->spawnSummonFemaleBoss.indexPostionOfBoss, 2);
    // The total includes the female boss, 2 + 1 + 1 = 4, while the wave's count covers only the
    // three in the list.
    EXPECT_EQ(spawner->totalZombie, 4);
    EXPECT_EQ(Scoring::ZombiesInWave().Value(), 3);
}

TEST_F(BattleTest, GoldrushListsHaveNoBossesButCountThem) {
    PublishDays({Day({1}, 10, 0, 10)});
    Tolvane::EndlessWaveConfigData rush;
    rush.Type1Count = 3;
    rush.Type9Count = 1;
    rush.TotalZombieHp = 30;
    rush.RewardGold = 30;
    rush.MaxZombieAppear = 5;
    PublishGoldrush({rush});
    Build(3, 3);
    // Set before the first step, because the list is built during the steps and the mode has to be
    // known by then.
    player->gameMode = Tolvane::GameDefine::EGameMode::Goldrush;
    Step(2);
    EXPECT_EQ(spawner->SpawnArray.size(), 3u);
    EXPECT_EQ(spawner->totalZombie, 4);
    for (const SpawnData& slot : spawner->SpawnArray) {
        EXPECT_FALSE(slot.IsBoss());
    }
}
