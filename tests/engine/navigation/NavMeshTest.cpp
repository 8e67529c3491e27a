#include "NavFixture.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"

#include <chrono>

using namespace engine;

TEST_F(NavTest, SampleAndPlanReportTheirStatus) {
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(NavMesh::Get().Bake(Level(false)));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("bake_ms", std::to_string(ms));

    struct Sample {
        glm::vec3 at;
        float maxDistance;
        bool found;
    };
    for (Sample s :
         {Sample{{5, 0, 5}, 0.5f, true}, Sample{{5, 1.5f, 5}, 2, true}, Sample{{22, 0, 0}, 1, false},
          Sample{{10, 0, 0}, 0.3f, false}, Sample{{5, 8, 5}, 2, false}}) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::Get().SamplePosition(s.at, hit, s.maxDistance), s.found)
            << s.at.x << "," << s.at.y;
        if (s.found) {
            EXPECT_NEAR(hit.position.y, 0, 0.2f);
            EXPECT_NEAR(hit.distance, s.at.y, 0.2f);
        }
    }

    struct Plan {
        glm::vec3 to;
        bool found;
        NavMeshPathStatus status;
    };
    NavMeshPath path;
    for (Plan p : {Plan{{18, 0, 0}, true, NavMeshPathStatus::Complete},
                   Plan{{30, 0, 0}, true, NavMeshPathStatus::Partial},
                   Plan{{30, 0, 50}, false, NavMeshPathStatus::Invalid}}) {
        EXPECT_EQ(NavMesh::Get().CalculatePath({2, 0, 0}, p.to, path), p.found);
        EXPECT_EQ(path.status, p.status) << p.to.x;
    }
    // Round the wall: longer than the straight 16 m, and passing its end at |z| >= 6.
    ASSERT_TRUE(NavMesh::Get().CalculatePath({2, 0, 0}, {18, 0, 0}, path));
    EXPECT_GT(path.Length(), 17.5f);
    EXPECT_TRUE(
        std::any_of(path.corners.begin(), path.corners.end(), [](glm::vec3 c) { return std::abs(c.z) > 6; }));

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Get().Raycast({2, 0, 0}, {18, 0, 0}, hit)); // the wall
    EXPECT_NEAR(hit.position.x, 9.5f - 0.4f, 0.4f);
    EXPECT_FALSE(NavMesh::Get().Raycast({2, 0, 8}, {18, 0, 8}, hit)); // past its end
}

TEST_F(NavTest, LinkJoinsTheGroundsAndAnObstacleBlocksThePath) {
    ASSERT_TRUE(NavMesh::Get().Bake(Level(true)));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::Get().CalculatePath({2, 0, 0}, {30, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    // A box across the approach to the link cuts B off again, and lifting it restores the path.
    auto& block = GameObject::Create("Block");
    block.transform().SetPosition({17, 1, 0});
    auto& obstacle = block.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacle::Shape::Box;
    obstacle.size = {1, 2, 20};
    obstacle.SetEnabled(false);
    obstacle.SetEnabled(true);
    NavMesh::Get().FlushObstacles();
    ASSERT_TRUE(NavMesh::Get().CalculatePath({2, 0, 0}, {30, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    block.SetActive(false);
    NavMesh::Get().FlushObstacles();
    ASSERT_TRUE(NavMesh::Get().CalculatePath({2, 0, 0}, {30, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
}

// The agent walks round the wall to the link and waits on it; the game "jumps" it across and completes
// the link; the agent then walks on to its destination.
TEST_F(NavTest, AgentWalksRoundTheWallAndTheCallerCrossesTheLink) {
    ASSERT_TRUE(NavMesh::Get().Bake(Level(true)));
    auto& zombie = GameObject::Create("Zombie");
    zombie.transform().SetPosition({2, 0, 0});
    auto& agent = zombie.AddComponent<NavMeshAgent>();
    agent.SetSpeed(4);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({30, 0, 0}));
    float widest = 0;
    int frame = 0;
    for (; frame < 600 && !agent.IsOnOffMeshLink(); ++frame) {
        Step();
        widest = std::max(widest, std::abs(zombie.transform().Position().z));
        EXPECT_LT(zombie.transform().Position().x, 20.5f); // never walks into the gap
    }
    ASSERT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_GT(widest, 5.5f);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    const OffMeshLinkData& link = agent.CurrentOffMeshLinkData();
    EXPECT_EQ(link.userId, 7);
    EXPECT_NEAR(link.endPos.x, 25.5f, 0.01f);
    EXPECT_EQ(agent.DesiredVelocity(), glm::vec3(0));

    Step(10); // the agent waits for the game
    ASSERT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_LT(zombie.transform().Position().x, 20.5f);
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    Step(150);
    EXPECT_NEAR(zombie.transform().Position().x, 30, 0.5f);
    EXPECT_NEAR(zombie.transform().Position().z, 0, 0.5f);
    EXPECT_LT(agent.RemainingDistance(), 0.5f);
}

// Root motion: with updatePosition off the body moves by its own means and the agent follows it.
TEST_F(NavTest, AgentFollowsABodyMovedByTheGame) {
    ASSERT_TRUE(NavMesh::Get().Bake(Level(false)));
    auto& zombie = GameObject::Create("Zombie");
    zombie.transform().SetPosition({2, 0, 8});
    auto& agent = zombie.AddComponent<NavMeshAgent>();
    agent.updatePosition = false;
    agent.SetDestination({18, 0, 8});
    Step(2);
    for (int frame = 0; frame < 200; ++frame) {
        glm::vec3 desired = agent.DesiredVelocity();
        EXPECT_NEAR(zombie.transform().Position().x, agent.NextPosition().x, 0.3f);
        // The "animation" moves the body at 80 % of the wanted speed.
        zombie.transform().Translate(desired * 0.8f / 30.0f);
        agent.SetNextPosition(zombie.transform().Position());
        Step();
    }
    EXPECT_NEAR(zombie.transform().Position().x, 18, 0.6f);
    EXPECT_NEAR(agent.NextPosition().x, zombie.transform().Position().x, 0.3f);
}

// The crowd moves once a frame, however many agents joined it (each joining once hooked a further update
// in): an agent at 2 m/s covers about 2 m in a second beside four others.
TEST_F(NavTest, CrowdStepsOnceAFrameWhateverJoins) {
    ASSERT_TRUE(NavMesh::Get().Bake(Level(false)));
    for (int i = 0; i < 4; ++i) {
        auto& bystander = GameObject::Create("Bystander");
        bystander.transform().SetPosition({2, 0, -8.0f + float(i)});
        bystander.AddComponent<NavMeshAgent>();
    }
    auto& walker = GameObject::Create("Walker");
    walker.transform().SetPosition({2, 0, 8});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.SetSpeed(2);
    agent.SetAcceleration(100);
    ASSERT_TRUE(agent.SetDestination({18, 0, 8}));
    Step(30);
    EXPECT_NEAR(walker.transform().Position().x, 4, 0.3f);
}
