#include "BattlePassWorld.h"
#include "ui/hud/KillFeedbackManager.h"

using namespace Grimhollow;

// Season 1, week 1: each kind, one event at a time, against its goal.
TEST_F(BattlePassTest, EachKindCountsItsOwnEventsUpToItsGoal) {
    ShowLobby(5);
    auto kill = [](int type, int gun) {
        QuestDataTransfer data;
        data.zombieType = type;
        data.gunId = gun;
        for (const char* key :
             {QuestKeyName::KillNZombie, QuestKeyName::KillNZombieTypeY, QuestKeyName::KillNZombieByGunY}) {
            QuestManager::Raise(key, data);
        }
    };
    kill(6, 1); // a Runner with the pistol
    kill(1, 5); // a Shambler with the rifle
    EXPECT_EQ(Goal("s1w1f1").value, 2);
    EXPECT_EQ(Goal("s1w1p2").value, 1) << "23;Runner counts Runners only";
    EXPECT_EQ(Goal("s1w1p3").value, 1) << "45;1 counts the pistol only";

    QuestDataTransfer gold;
    gold.goldCollect = 2400;
    QuestManager::Raise(QuestKeyName::ReceiveGoldFromMission, gold);
    QuestManager::Raise(QuestKeyName::ReceiveGoldFromMission, gold);
    EXPECT_EQ(Goal("s1w1p4").value, 2500);

    QuestDataTransfer upgrade;
    for (auto [gun, level, expected] : {std::tuple{5, 3, 0}, {1, 2, 2}, {1, 9, 3}}) {
        upgrade.gunId = gun;
        upgrade.upgradeLevel = level;
        QuestManager::Raise(QuestKeyName::UpgradeXGunToLevelY, upgrade);
        QuestManager::Raise(QuestKeyName::UpgradeGunXTime, upgrade);
        EXPECT_EQ(Goal("s1w1p5").value, expected) << gun << " " << level;
    }
    EXPECT_EQ(Goal("s1w1p6").value, 3);

    QuestDataTransfer day;
    day.dayBattle = 40;
    QuestManager::Raise(QuestKeyName::GoToDay, day);
    EXPECT_EQ(Goal("s1w1f4").value, 11);
    QuestManager::Raise(QuestKeyName::WatchAds);
    EXPECT_EQ(Goal("s1w1f5").value, 1);

    // A headshot reaches the quest through the kill feedback, made with the battle after the quests.
    auto& feedback = engine::GameObject::Create("Feedback").AddComponent<KillFeedbackManager>();
    Step();
    feedback.ShowFeedbackHeadshot({});
    feedback.ShowFeedbackHeadshot({});
    EXPECT_EQ(Goal("s1w1p1").value, 2);

    // The saved progress is what the next process reads.
    Restart();
    EXPECT_EQ(Goal("s1w1p4").value, 2500);
    EXPECT_EQ(Goal("s1w1p2").value, 1);
}

TEST_F(BattlePassTest, ALoginCountsOncePerProcessAfterAFullDay) {
    ShowLobby(5);
    ASSERT_EQ(Goal("s1w1f3").value, 1);
    PassDays(23.0 / 24);
    Restart();
    EXPECT_EQ(Goal("s1w1f3").value, 1);
    PassDays(1.0 / 24);
    Restart();
    EXPECT_EQ(Goal("s1w1f3").value, 2);
    EXPECT_EQ(Goal("s1w2f3").value, 2) << "both weeks' login quests count the same start";
    Restart(); // a start right after the counted one adds nothing
    EXPECT_EQ(Goal("s1w1f3").value, 2);
}
