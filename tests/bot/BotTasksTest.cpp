// The bot's tasks in small trees on the player: its choice of target, its waits, the screens it answers
// and the gun it reaches for.
#include "../battle/BattleFixture.h"

#include "battle/bot/AIBotController.h"
#include "battle/bot/BotData.h"
#include "battle/bot/BotTasks.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/navigation/NavMeshAgent.h"

#include <glm/geometric.hpp>

#include <functional>

namespace {

// Runs a small behaviour tree on the player in a real battle. Play builds the scene and waits for
// the zombies, Place arranges them, and Target reads the tree's choice. Play comes first, since
// the other two need its runner and its zombies.
class BotTasksTest : public BattleTest {
protected:
    /// `beforeStart` adds to the scene what the bot should find when it first looks round.
    void Play(int zombies, const char* tree, const std::function<void()>& beforeStart = {}) {
        PublishDays({Day({zombies}, 60 * zombies, 0, 10, zombies)});
        Build();
        profile = std::make_shared<BotData>();
        profile->findZombieRatio = 1;
        profile->aimZombieHeadRatio = 100;
        BotManager::Instance()->isUseBot = true;
        BotManager::Instance()->BotData(profile);
        player->gameObject().AddComponent<AIBotController>();
        runner = &player->gameObject().AddComponent<engine::BehaviourTreeRunner>();
        runner->restartWhenComplete = true;
        // The tasks are registered before the tree is parsed, because the tree text refers to them
        // by name.
        RegisterBotTasks();
        runner->SetTree(engine::BehaviourTreeAsset::Parse(tree, "test tree"));
        ASSERT_TRUE(runner->Tree());
        // Runs ahead of the first Step, so what it creates is in the scene before the bot's first
        // frame.
        if (beforeStart) {
            beforeStart();
        }
        Step(2);
        flow->StartBattle();
        for (int frame = 0; frame < 600 && int(Live().size()) < zombies; ++frame) {
            Step();
        }
        ASSERT_EQ(int(Live().size()), zombies);
        // Each zombie gets a head as a direct child, 1.7 above its origin. Target depends on this:
        // it goes from the aimed transform one parent up to find the zombie.
        for (Zombie* zombie : Live()) {
            auto& head = engine::GameObject::Create("Head", zombie->transform());
            head.transform().SetLocalPosition({0, 1.7f, 0});
            zombie->head = engine::Ref<engine::Transform>(&head.transform());
        }
    }
    /// Puts each zombie at its distance straight ahead, `health` of full, and lets one frame pass.
    void Place(const std::vector<std::pair<float, float>>& spots) {
        auto live = Live();
        for (std::size_t i = 0; i < spots.size() && i < live.size(); ++i) {
            // The sideways offset is the index less one, so three zombies stand at x of -1, 0 and
            // 1 and do not overlap. Spots without a zombie, or zombies without a spot, are
            // skipped.
            live[i]->transform().SetPosition({float(i) - 1, 0, spots[i].first});
            auto& health = *live[i]->zombieHealth;
            // The cast cuts the fraction, and the lower bound of 1 keeps a small share from
            // leaving a zombie at zero health.
            health.SetHealthPoint(std::max(1, int(float(health.MaxHealthPoint()) * spots[i].second)));
        }
        Step();
    }
    // Null when the variable is missing or its reference is empty. Use it for zombie heads only: a
    // barrel's target is its model, whose parent carries no Zombie.
    Zombie* Target() const {
        auto target = runner->GetVariable<engine::Ref<engine::Transform>>("target");
        if (!target || !*target) {
            return nullptr;
        }
        return (*target)->Parent()->gameObject().GetComponent<Zombie>();
    }

    std::shared_ptr<BotData> profile;
    engine::BehaviourTreeRunner* runner = nullptr;
};

// The binding stores the task's choice in the tree variable "target", which is where Target looks
// for it.
constexpr const char* DetectTree =
    R"({"root": {"task": "DetectZombieTarget", "bind": {"target": "target"}}})";

} // namespace

TEST_F(BotTasksTest, TheTargetIsTheNearerOrTheMoreWoundedZombieInReachAndABossWhenNothingPresses) {
    Play(3, DetectTree);
    // A snapshot, so that these indices keep meaning the same zombies after the kills below. Place
    // asks for Live() again on its own.
    auto live = Live();
    Place({{3, 1}, {6, 1}, {15, 1}});
    EXPECT_EQ(Target(), live[0]) << "the nearest of the healthy ones";
    Place({{3, 1}, {8, 0.2f}, {15, 1}});
    EXPECT_EQ(Target(), live[1]) << "a badly wounded zombie outweighs a nearer healthy one";
    // All three are healthy again and live[0] is the nearest at 30, yet the zombie chosen in the
    // previous placement remains the target.
    Place({{30, 1}, {40, 1}, {50, 1}});
    EXPECT_EQ(Target(), live[1]) << "zombies once in view stay candidates wherever they walk";

    // An ordinary zombie is made into a boss on the spot; it is both given the type and marked as
    // awake.
    live[2]->SetZombieType(Zombie::FemaleBossType);
    live[2]->isWakeUpBoss = true;
    Kill(*live[1]);
    Place({{3, 1}, {40, 1}, {50, 1}});
    EXPECT_EQ(Target(), live[0]) << "a zombie by the player goes before a boss";
    Kill(*live[0]);
    Step();
    EXPECT_EQ(Target(), live[2]) << "with nothing by the player the bot turns to the boss";
    Kill(*live[2]);
    Step();
    EXPECT_EQ(Target(), nullptr);
}

TEST_F(BotTasksTest, AWaitCountsWallClockSecondsWhileTheGameStandsStill) {
    Play(1, R"({"variables": {"time": 3.0}, "root": {"type": "sequence", "children": [
        {"task": "WaitWithoutTimeScale", "bind": {"time": "time"}}, {"task": "NextMission"}]}})");
    // Without this the runner would begin the tree again on completion, and neither the stopped
    // state nor the last status could be read.
    runner->restartWhenComplete = false;
    runner->StartTree();
    engine::Time::SetScale(0);
    // 120 frames at 60 a second are 2 s. The 62 that follow bring the total to about 3.03 s, two
    // frames past the wait.
    Step(60 * 2);
    EXPECT_TRUE(runner->IsRunning()) << "2 s of a 3 s wait";
    Step(60 * 1 + 2);
    EXPECT_FALSE(runner->IsRunning());
    // A sequence fails when a child fails, so this status comes from NextMission and proves that
    // the wait let it run.
    EXPECT_EQ(runner->Tree()->LastStatus(), engine::TaskStatus::Failure) << "the wait ended and the next ran";
}

TEST_F(BotTasksTest, TheBotAnswersOnlyTheScreensAfterABattleAndInTheLobby) {
    Play(1, R"({"root": {"task": "CheckEndBattle"}})");
    runner->restartWhenComplete = false;
    struct Case {
        const char* screen;
        bool answered;
    } cases[] = {{"GameOver", true},    {"Resurrect", true},  {"Rating", true},     {"Shop", true},
                 {"NoAdsOffer", true},  {"Start", true},      {"WeaponShop", true}, {"Battle", false},
                 {"GamePaused", false}, {"StartMenu", false}, {"Tutorial", false}};
    for (const auto& c : cases) {
        BattleUiManager::CurrentScreen = c.screen;
        // The tree does not restart by itself here, so each screen starts it afresh and gets a
        // status of its own.
        runner->StartTree();
        Step();
        EXPECT_EQ(runner->Tree()->LastStatus() == engine::TaskStatus::Success, c.answered) << c.screen;
    }
}

TEST_F(BotTasksTest, ABarrelIsATargetWhileItStandsInPlayWithEnoughZombiesByIt) {
    const glm::vec3 spot{0, 0, 6};
    ExplosiveBarrel* standing = nullptr;
    ExplosiveBarrel* parked = nullptr;
    // Makes a barrel at the spot, under a parent or at the top of the scene. The model child is
    // needed because it is the model's transform that the bot aims at.
    auto barrel = [&](const char* name, engine::Transform* parent) {
        auto& object =
            parent != nullptr ? engine::GameObject::Create(name, *parent) : engine::GameObject::Create(name);
        object.transform().SetPosition(spot);
        auto& made = object.AddComponent<ExplosiveBarrel>();
        made.model =
            engine::Ref<engine::GameObject>(&engine::GameObject::Create("Model", object.transform()));
        return &made;
    };
    Play(4, DetectTree, [&] {
        standing = barrel("Standing", nullptr);
        // Where the scene parks the barrels the wave did not choose.
        auto& unused = engine::GameObject::Create("Unused");
        // The parked barrel's own active flag stays on; it is out of play because its parent is
        // inactive.
        unused.SetActive(false);
        parked = barrel("Parked", &unused.transform());
    });
    auto& bot = *player->gameObject().GetComponent<AIBotController>();
    auto live = Live();
    for (Zombie* zombie : live) {
        zombie->gameObject().GetComponent<engine::NavMeshAgent>()->SetEnabled(
            false); // they stand where they are put
    }
    // Puts the first `near` zombies 1.5 from the barrel and the rest 6 away, even indices on the
    // left and odd ones on the right. With gather(3), x is -1.5, 1.5, -1.5 and 6. The step of 0.2
    // in depth keeps two on the same side from sharing a point.
    auto gather = [&](int near) {
        for (int i = 0; i < 4; ++i) {
            float away = i < near ? 1.5f : 6.0f;
            live[std::size_t(i)]->transform().SetPosition(
                spot + glm::vec3(away * float(i % 2 ? 1 : -1), 0, 0.2f * float(i)));
        }
        Step(2);
    };
    gather(3);
    EXPECT_TRUE(bot.barrels.empty()) << "three of the four zombies the profile asks for";
    gather(4);
    ASSERT_EQ(bot.barrels.size(), 1u) << "the parked barrel is not there to be shot";
    EXPECT_EQ(bot.barrels[0].Get(), standing);
    EXPECT_EQ(runner->GetVariable<engine::Ref<engine::Transform>>("target")->Get(),
              &standing->model->transform());
    gather(2);
    EXPECT_TRUE(bot.barrels.empty()) << "the zombies walked away from it";
    // Swaps the two barrels: the standing one is switched off, and the parked one leaves its
    // inactive parent, which puts it in play.
    standing->gameObject().SetActive(false);
    parked->transform().SetParent(nullptr, true);
    gather(4);
    ASSERT_EQ(bot.barrels.size(), 1u) << "a barrel brought into play after the battle began";
    EXPECT_EQ(bot.barrels[0].Get(), parked);
}
