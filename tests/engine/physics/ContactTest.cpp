#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {
auto Sphere(float radius) {
    return [radius](SphereCollider& c) { c.SetRadius(radius); };
}
auto Box(glm::vec3 size, bool trigger = false) {
    return [size, trigger](BoxCollider& c) {
        c.SetSize(size);
        c.SetTrigger(trigger);
    };
}
} // namespace

// A mover 2 m a step crosses a 0.3 m plate between two steps; the sweep must still see it, whichever
// side is the trigger and whether or not the mover has a body.
TEST_F(PhysicsTest, FastMoverDoesNotTunnelThroughThinTrigger) {
    struct Case {
        bool moverIsTrigger;
        bool moverHasBody;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        World::Reset();
        auto& plate = Make<BoxCollider>("Plate", {0, 0, 5}, Box({4, 4, 0.3f}, !c.moverIsTrigger));
        auto& rocket = Make<SphereCollider>("Rocket", {0, 0, 0}, [&](SphereCollider& s) {
            s.SetRadius(0.1f);
            s.SetTrigger(c.moverIsTrigger);
        });
        if (c.moverHasBody) {
            Body(rocket, true);
        }
        auto& plateLog = Log(plate);
        auto& rocketLog = Log(rocket);
        for (int step = 1; step <= 6; ++step) {
            rocket.transform().SetPosition({0, 0, 2.0f * step - 1.0f});
            Simulate(1);
        }
        SCOPED_TRACE(testing::Message() << "trigger " << c.moverIsTrigger << " body " << c.moverHasBody);
        EXPECT_EQ(plateLog.Count("Enter:Rocket"), 1);
        EXPECT_EQ(plateLog.Count("Exit:Rocket"), 1);
        EXPECT_EQ(rocketLog.Count("Enter:Plate"), 1);
    }
}

// Through the frame loop: a slow mover (a kinematic body, or a bare collider on an animated bone) walks
// through a trigger; enter and exit come once, stays only in between.
TEST_F(PhysicsTest, KinematicMoverRaisesEnterStayExitOnceEach) {
    for (bool withBody : {true, false}) {
        World::Reset();
        auto& zone = Make<BoxCollider>("Zone", {0, 0, 0}, Box({1, 1, 1}, true));
        auto& walker = Make<BoxCollider>("Walker", {-2, 0, 0}, Box({0.5f, 0.5f, 0.5f}));
        if (withBody) {
            Body(walker, true);
        }
        auto& log = Log(zone);
        double now = 0;
        for (int frame = 0; frame < 60; ++frame) {
            walker.transform().SetPosition({-2 + 0.08f * frame, 0, 0});
            now += Time::FixedDelta();
            World::Get().Step(now);
        }
        ASSERT_GE(log.lines.size(), 3u);
        EXPECT_EQ(log.lines.front(), "Enter:Walker");
        EXPECT_EQ(log.lines.back(), "Exit:Walker");
        EXPECT_EQ(log.Count("Enter:Walker"), 1);
        EXPECT_EQ(log.Count("Exit:Walker"), 1);
        EXPECT_EQ(log.Count("Stay:Walker"), static_cast<int>(log.lines.size()) - 2);
    }
}

// The world steps physics once a fixed step, however many colliders joined it since (each joining one
// once hooked a further step in).
TEST_F(PhysicsTest, OneStepAFixedStepWhateverJoins) {
    auto& zone = Make<BoxCollider>("Zone", {0, 0, 0}, Box({1, 1, 1}, true));
    Make<BoxCollider>("Walker", {0, 0, 0}, Box({0.5f, 0.5f, 0.5f}));
    auto& log = Log(zone);
    int fixedSteps = 0;
    World::Get().AddPhaseHandler(FramePhase::BeforeFixed, [&] { ++fixedSteps; });
    double now = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        Make<SphereCollider>("Bystander" + std::to_string(frame), {0, 20, 0}, Sphere(0.2f));
        now += Time::FixedDelta();
        World::Get().Step(now);
    }
    ASSERT_GE(fixedSteps, 5);
    EXPECT_EQ(log.Count("Enter:Walker"), 1);
    EXPECT_EQ(log.Count("Stay:Walker"), fixedSteps - 1);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoMeets) {
    struct Case {
        int a, b;
        bool ignore;
        bool meet;
    };
    for (Case c : {Case{3, 4, true, false}, Case{3, 4, false, true}, Case{10, 10, true, false},
                   Case{5, 6, true, true}}) {
        World::Reset();
        if (c.ignore) {
            Physics::IgnoreLayerCollision(c.a == 5 ? 7 : c.a, c.b == 6 ? 8 : c.b); // 5/6: an unrelated pair
        }
        auto& zone = Make<BoxCollider>("Zone", {0, 0, 0}, Box({2, 2, 2}, true), c.a);
        auto& ball = Make<SphereCollider>("Ball", {0, 0.5f, 0}, Sphere(0.3f), c.b);
        Body(ball, true);
        auto& log = Log(zone);
        Simulate(2);
        EXPECT_EQ(log.Count("Enter:Ball"), c.meet ? 1 : 0) << c.a << "/" << c.b;
        Physics::IgnoreLayerCollision(c.a == 5 ? 7 : c.a, c.b == 6 ? 8 : c.b, false);
    }
}

// Collision enter needs a dynamic body: a falling ball reports its landing on both sides; two kinematic
// solids pushed into each other report nothing.
TEST_F(PhysicsTest, CollisionEnterOnlyWithADynamicBody) {
    auto& ground = Make<BoxCollider>("Ground", {0, -0.5f, 0}, Box({20, 1, 20}));
    auto& ball = Make<SphereCollider>("Ball", {0, 1, 0}, Sphere(0.25f));
    Body(ball, false);
    auto& groundLog = Log(ground);
    auto& ballLog = Log(ball);
    auto& crate = Make<BoxCollider>("Crate", {5, 0.5f, 0}, Box({1, 1, 1}));
    Body(crate, true);
    auto& crateLog = Log(crate);
    for (int step = 0; step < 50; ++step) {
        crate.transform().SetPosition({5, 0.5f - 0.02f * step, 0}); // sinks into the ground
        Simulate(1);
    }
    EXPECT_EQ(ballLog.Count("Collision:Ground"), 1);
    EXPECT_EQ(groundLog.Count("Collision:Ball"), 1);
    EXPECT_TRUE(crateLog.lines.empty());
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    const Collision& hit = ballLog.collisions[0];
    EXPECT_GT(hit.normal.y, 0.9f);         // from the ground towards the ball
    EXPECT_LT(hit.relativeVelocity.y, -2); // the ball was falling onto it
    EXPECT_NEAR(hit.point.y, 0, 0.05f);
    EXPECT_NEAR(ball.transform().Position().y, 0.25f, 0.05f); // rests on the ground
}

TEST_F(PhysicsTest, ExplosionPushesAwayAndLiftsWithUpwardsModifier) {
    struct Case {
        glm::vec3 body;
        float upwards;
        bool pushed;
        bool lifted;
    };
    float previousSpeed = 1e9f;
    for (Case c : {Case{{2, 0, 0}, 0, true, false}, Case{{3, 0, 0}, 3, true, true},
                   Case{{6, 0, 0}, 0, false, false}}) {
        World::Reset();
        auto& ball = Make<SphereCollider>("Ball", c.body, Sphere(0.2f));
        auto& body = Body(ball, true);
        body.SetUseGravity(false);
        body.SetKinematic(false); // the switch takes effect at once, so the push below acts
        body.AddExplosionForce(10, {0, 0, 0}, 5, c.upwards, ForceMode::Impulse);
        Simulate(1);
        glm::vec3 v = body.Velocity();
        SCOPED_TRACE(c.body.x);
        EXPECT_EQ(v.x > 0.1f, c.pushed);
        EXPECT_NEAR(v.z, 0, 1e-4f);
        EXPECT_EQ(v.y > 0.1f, c.lifted);
        if (c.pushed && c.upwards == 0) {
            previousSpeed = glm::length(v);
        } else if (c.pushed) {
            EXPECT_LT(glm::length(v), previousSpeed); // farther away, weaker
        }
    }
}
