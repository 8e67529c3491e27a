/*
 * Takes the battle pass through its whole course: the opening, the tokens dropped in battle, the
 * claims, the change of weeks and seasons, and the repair of damaged records. The managers keep
 * their state in static members and save it in the key-value store, which Restart reads back as a
 * new process would. New weeks and seasons begin at a launch, so a test that moves the clock with
 * PassDays has to call Restart before it sees them.
 */
#include "BattlePassWorld.h"
#include "data/tables/BattlePassRewardConfig.h"
#include "engine/core/Random.h"

#include <numeric>

using namespace Grimhollow;
using Tolvane::QuestTierType;

TEST_F(BattlePassTest, ThePassOpensOnDayIndexFiveAndTheQuestsWakeInMidRun) {
    ShowLobby(4);
    EXPECT_FALSE(engine::KeyValueStore::Shared().Has(BattlePassManager::keyBP));
    EXPECT_FALSE(BattlePassManager::IsReady);
    EXPECT_FALSE(QuestManager::isReady);

    // No Restart in between: the pass has to open and wake the quests within the run that started
    // without it.
    ShowLobby(5);
    EXPECT_TRUE(UserData::isStartBattlePass().Value());
    EXPECT_TRUE(BattlePassManager::IsReady);
    ASSERT_TRUE(QuestManager::isReady);
    EXPECT_EQ(Saved(BattlePassManager::keyBPID), "battle_pass_1");
    EXPECT_EQ(Goal("s1w1f3").value, 1) << "the day of the first start counts as a login";
    QuestManager::Raise(QuestKeyName::BattleStart);
    EXPECT_EQ(Goal("s1w1f2").value, 1);
    EXPECT_EQ(Goal("s1w2f2").value, 0) << "the second week's quests are not built in the first";
}

TEST_F(BattlePassTest, ZombiesDropTheTierTotalAndTheTokensFillTiers) {
    ShowLobby(5);
    const auto& row = *BattlePassManager::RewardRows().front(); // "6;13": 6 to 12 tokens a battle
    struct Case {
        int zombies;
        int minDrops, maxDrops;
    };
    for (Case c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{3, 1, 2}, Case{20, 1, 18}}) {
        SCOPED_TRACE(c.zombies);
        // The plan is drawn at random, so each count of zombies is tried 20 times.
        for (int battle = 0; battle < 20; ++battle) {
            BattlePassManager::PrepareTokenQuantity(c.zombies);
            const auto& plan = BattlePassManager::tokenQuantityList;
            // One entry per zombie, with 0 for a zombie that drops nothing.
            ASSERT_EQ(plan.size(), static_cast<std::size_t>(c.zombies));
            int total = std::accumulate(plan.begin(), plan.end(), 0);
            EXPECT_GE(total, 6);
            EXPECT_LT(total, 13);
            long drops = std::count_if(plan.begin(), plan.end(), [](int n) { return n != 0; });
            EXPECT_GE(drops, c.minDrops);
            EXPECT_LE(drops, c.maxDrops);
        }
    }
    // Ties the 6 and 13 written out above to the shipped table, so a change in the row shows up
    // here.
    EXPECT_EQ(row.TokenQuantity, "6;13");

    BattlePassManager::PrepareTokenQuantity(0);
    EXPECT_TRUE(BattlePassManager::tokenQuantityList.empty()) << "a battle without zombies plans nothing";
    // With an empty plan a death has no entry to read and must simply pay nothing.
    BattlePassManager::CollectTokenFromZombieDead({});

    // Every death pays its planned share once, deaths past the plan pay nothing.
    std::int64_t collected = 0;
    int shown = 0;
    BattlePassManager::OnTokenDropped().Connect([&](glm::vec3, int token) {
        collected += token;
        ++shown;
    });
    while (BattlePassManager::tier < 3) {
        BattlePassManager::PrepareTokenQuantity(10);
        // Two deaths more than the plan has entries; if they paid anything, the sums below would
        // still have to match what was shown.
        for (int death = 0; death < 12; ++death) {
            BattlePassManager::CollectTokenFromZombieDead({});
        }
    }
    EXPECT_GT(shown, 0);
    // The balance has to equal the sum of the announced drops, so no token is paid unseen or shown
    // without being paid.
    EXPECT_EQ(UserData::BattlePassToken().Value(), collected);
    // Reaching tier 3 takes 10 tokens for the first step and 12 for the second.
    EXPECT_GE(collected, 10 + 12);

    // The walk: each row's request leads to the next tier; tokens beyond the last tier stay on it.
    for (auto [tokens, tier] : {std::pair{0, 1}, {9, 1}, {10, 2}, {21, 2}, {22, 3}, {100000, 30}}) {
        // The tier does not follow the balance by itself and is worked out by the next call. The
        // steps cost 10 and then 12, so 21 tokens still mean tier 2 and 22 mean tier 3.
        UserData::BattlePassToken().SetValue(tokens);
        BattlePassManager::ReCalculatorTierLevel();
        EXPECT_EQ(BattlePassManager::tier, tier) << tokens;
    }
    // Bought tiers keep the progress inside the tier.
    UserData::BattlePassToken().SetValue(10 + 5);
    BattlePassManager::ReCalculatorTierLevel();
    // From tier 2 with 5 tokens to spare, two tiers cost 12 + 14, so the balance goes from 15 to
    // 41. Tier 4 begins at 36, which leaves the same 5.
    BattlePassManager::UpdateTierLevel(2);
    EXPECT_EQ(BattlePassManager::tier, 4);
    EXPECT_EQ(UserData::BattlePassToken().Value(), 10 + 5 + 12 + 14);
    // Working the tier out from the balance again must give the same answer, or the bought tiers
    // would be lost at the next count.
    BattlePassManager::ReCalculatorTierLevel();
    EXPECT_EQ(BattlePassManager::tier, 4);
}

TEST_F(BattlePassTest, EveryClaimPaysExactlyOnceAcrossRestarts) {
    ShowLobby(5);
    // Known balances to start from, so that the payouts can be compared as plain amounts.
    UserData::Gold().SetValue(0);
    UserData::Diamond().SetValue(100);
    UserData::BattlePassToken().SetValue(10); // tier 2
    BattlePassManager::ReCalculatorTierLevel();
    auto pay = [] { return std::pair{UserData::Gold().Value(), UserData::Diamond().Value()}; };

    EXPECT_FALSE(BattlePassManager::ClaimFreeReward(3)) << "a tier not reached";
    EXPECT_FALSE(BattlePassManager::ClaimPremiumReward(1)) << "premium without the pass";
    EXPECT_TRUE(BattlePassManager::ClaimFreeReward(1));
    EXPECT_EQ(UserData::Gold().Value(), 175 + 50);
    BattlePassManager::UpgradeBattlePass();
    // The refusal before the upgrade must not have used up the claim.
    EXPECT_TRUE(BattlePassManager::ClaimPremiumReward(1));
    EXPECT_TRUE(BattlePassManager::ClaimWeekReward(1, QuestTierType::Free, 600));

    // Quests: a claim pays once; a claimed quest is neither reopened by a video nor skipped again.
    for (int i = 0; i < 120; ++i) {
        // 120 kills are exactly the goal of s1w1f1, so it can be claimed without a skip or a
        // video.
        QuestManager::Raise(QuestKeyName::KillNZombie);
    }
    EXPECT_TRUE(QuestManager::ClaimQuest(Quest("s1w1f1")));
    EXPECT_FALSE(QuestManager::CompleteQuestByAd(Quest("s1w1f1")));
    EXPECT_FALSE(QuestManager::SkipQuest(Quest("s1w1f1")));
    // A skip pays the reward and closes the quest in one go, while a video only completes it:
    // s1w1f5 still needs its own ClaimQuest to pay.
    EXPECT_TRUE(QuestManager::SkipQuest(Quest("s1w1f2")));
    EXPECT_TRUE(QuestManager::CompleteQuestByAd(Quest("s1w1f5")));
    EXPECT_TRUE(QuestManager::ClaimQuest(Quest("s1w1f5")));
    auto paid = pay();
    UserData::Diamond().SetValue(Quest("s1w1f4").QuestDiamond - 1);
    EXPECT_FALSE(QuestManager::SkipQuest(Quest("s1w1f4"))) << "one diamond short";
    EXPECT_TRUE(QuestManager::IsOpen("s1w1f4"));
    // The diamonds were just set by hand, so the expected balance has to take over the new amount.
    paid.second = UserData::Diamond().Value();
    auto tokens = UserData::BattlePassToken().Value();
    // The 10 tokens set at the start plus the rewards of three quests. The refused attempts and
    // the claims of tier and week rewards add none.
    EXPECT_EQ(tokens,
              10 + Quest("s1w1f1").QuestReward + Quest("s1w1f2").QuestReward + Quest("s1w1f5").QuestReward);

    // The first round asks the running process and the second one the state read back from the
    // save, so both have to remember the claims.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(BattlePassManager::ClaimFreeReward(1));
        EXPECT_FALSE(BattlePassManager::ClaimPremiumReward(1));
        EXPECT_FALSE(BattlePassManager::ClaimWeekReward(1, QuestTierType::Free, 600));
        for (const char* id : {"s1w1f1", "s1w1f2", "s1w1f5"}) {
            EXPECT_FALSE(QuestManager::ClaimQuest(Quest(id))) << id;
            EXPECT_FALSE(QuestManager::SkipQuest(Quest(id))) << id;
            EXPECT_FALSE(QuestManager::CompleteQuestByAd(Quest(id))) << id;
            EXPECT_TRUE(Goal(id).hasClaimed) << id;
        }
        EXPECT_EQ(pay(), paid);
        EXPECT_EQ(UserData::BattlePassToken().Value(), tokens);
        Restart();
        // The lobby is not shown again: a season already started has to wake the quests at launch.
        ASSERT_TRUE(QuestManager::isReady);
    }
    EXPECT_TRUE(BattlePassManager::ClaimWeekReward(1, QuestTierType::Premium, 1800))
        << "the other track's own";
}

TEST_F(BattlePassTest, WeeksAndSeasonsRollOverAtLaunchUntilThePassEnds) {
    ShowLobby(5);
    // Tokens and a premium pass give the change of season something to wipe.
    UserData::BattlePassToken().SetValue(50);
    UserData::isPremiumPass().SetValue(true);
    PassDays(6.99);
    Restart();
    QuestManager::Raise(QuestKeyName::BattleStart);
    EXPECT_EQ(Goal("s1w1f2").value, 1);
    EXPECT_EQ(Goal("s1w2f2").value, 0);

    PassDays(0.01); // day 7: the second week
    // Frames alone do not bring in the new week, even though its day has come.
    Step(10);
    QuestManager::Raise(QuestKeyName::BattleStart);
    EXPECT_EQ(Goal("s1w2f2").value, 0) << "the second week's quests take effect at launch";
    Restart();
    QuestManager::Raise(QuestKeyName::BattleStart);
    // The three battles so far: one on day 6.99 and one on day 7 before the restart went to the
    // first week, making 2. The one after the restart went to the second week alone.
    EXPECT_EQ(Goal("s1w1f2").value, 2) << "the first week's stay counted but no longer count";
    EXPECT_EQ(Goal("s1w1f2").value, 2);
    EXPECT_EQ(Goal("s1w2f2").value, 1);

    PassDays(7); // day 14: the next season starts now
    // Day 14 closes the second week and with it the season, so this launch clears tokens, premium
    // pass and tier, and drops the old season's quests.
    Restart();
    EXPECT_EQ(Saved(BattlePassManager::keyBPID), "battle_pass_2");
    EXPECT_EQ(UserData::BattlePassToken().Value(), 0);
    EXPECT_FALSE(UserData::isPremiumPass().Value());
    EXPECT_EQ(BattlePassManager::tier, 1);
    EXPECT_FALSE(QuestManager::questValueDic.contains("s1w1f2"));
    EXPECT_EQ(Goal("s2w1f3").value, 2) << "the first start counts, and so does a login after a full day";
    EXPECT_FALSE(BattlePassManager::bpRewardDic.at(1).isFreeClaim);

    // One launch for each season, on the very day the one before runs out.
    for (int season = 3; season <= 6; ++season) {
        PassDays(14);
        Restart();
        EXPECT_EQ(Saved(BattlePassManager::keyBPID), "battle_pass_" + std::to_string(season));
        EXPECT_TRUE(StartMenu::isEnableBP);
    }
    PassDays(14);
    // Launch sets isEnableBP to true each time, so the second round shows that the pass is closed
    // again at every start and not just once.
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_FALSE(StartMenu::isEnableBP) << "after the last season the pass is closed";
        EXPECT_EQ(Saved(BattlePassManager::keyBPID), "battle_pass_6");
        // Battles still ask for a plan after the pass has ended; it has to add up to nothing.
        BattlePassManager::PrepareTokenQuantity(12);
        EXPECT_EQ(std::accumulate(BattlePassManager::tokenQuantityList.begin(),
                                  BattlePassManager::tokenQuantityList.end(), 0),
                  0);
        ShowLobby(40); // the game goes on
        EXPECT_TRUE(QuestManager::isReady);
    }
}

TEST_F(BattlePassTest, DamagedOrOutdatedRecordsAreMendedAndLogged) {
    ShowLobby(5);
    BattlePassManager::UpdateBPRewardStatus(true, 2);
    auto& store = engine::KeyValueStore::Shared();
    // One record unreadable, one short of entries, one naming a season that is gone.
    store.Set(BattlePassManager::keyWeekRewardID, "{not json");
    // Holds only tier 2. The launch has to add the missing tiers up to 30 and leave this claim as
    // it is.
    store.Set(BattlePassManager::keyBPReward, R"({"2":{"isFreeClaim":true,"isPremiumClaim":false}})");
    // Progress of a quest that is on record survives, here 7, while quests missing from the record
    // are built again with their goal from the table.
    store.Set(QuestManager::StorageKey, R"({"s1w1f1":{"value":7,"goalValue":120,"hasClaimed":false}})");
    // The records were written straight to the store, so the managers notice them only at the next
    // launch.
    Restart();
    EXPECT_TRUE(Logged("BPWeekReward cannot be read"));
    EXPECT_EQ(BattlePassManager::weekRewardDic.size(), 12u);
    EXPECT_EQ(BattlePassManager::bpRewardDic.size(), 30u);
    EXPECT_TRUE(BattlePassManager::bpRewardDic.at(2).isFreeClaim);
    EXPECT_EQ(Goal("s1w1f1").value, 7);
    EXPECT_EQ(Goal("s1w1f2").goalValue, 6);

    // An id that no table row has: the launch logs it and falls back to the first season.
    store.Set(BattlePassManager::keyBPID, "battle_pass_99");
    Restart();
    EXPECT_TRUE(Logged("battle_pass_99"));
    EXPECT_EQ(Saved(BattlePassManager::keyBPID), "battle_pass_1");
    EXPECT_EQ(BattlePassManager::RewardRows().size(), 30u);

    // A season start that cannot be read is no start: the lobby starts the season now, on its claims.
    BattlePassManager::UpdateBPRewardStatus(true, 2);
    for (const char* start : {"", "5/3/2026 02:", "{\"x\":1}", "-5"}) {
        SCOPED_TRACE(start);
        store.Set(BattlePassManager::keyBP, start);
        Restart();
        // The launch finds the start unreadable, and only the lobby on day index 5 sets a new one.
        ShowLobby(5);
        EXPECT_TRUE(Logged("BattlePassStart cannot be read"));
        auto day = BattlePassManager::SeasonDay();
        ASSERT_TRUE(day);
        // 0.01 of a day is about 14 minutes, so the season must have started just now.
        EXPECT_LT(*day, 0.01);
        ASSERT_TRUE(QuestManager::isReady);
        // Earlier rounds may have left a count behind, so the check is for one more than before,
        // not for a fixed number.
        int battles = Goal("s1w1f2").value;
        QuestManager::Raise(QuestKeyName::BattleStart);
        EXPECT_EQ(Goal("s1w1f2").value, battles + 1);
        // The claim made before the loop has to outlast every new start: only the date is
        // replaced, not what was already paid.
        EXPECT_TRUE(BattlePassManager::bpRewardDic.at(2).isFreeClaim);
    }
}
