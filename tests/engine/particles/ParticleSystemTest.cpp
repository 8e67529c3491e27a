/*
 * Checks how a particle system emits, ages, moves and stops, mainly by stepping it by hand and
 * reading its particles or draw items. Each system comes stopped and empty from MakeSystem, gets
 * its settings, and is then started with Play or filled directly with Emit. Lifetimes are chosen
 * against the simulated time, so that an alive count tells either how many were emitted or whether
 * they have expired. The last test lets the world's frame loop do the stepping, to cover gravity
 * and the time scale.
 */
#include "ParticleFixture.h"

#include "engine/core/Time.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

using namespace engine;

namespace {

// Keeps the system's own particle order, so comparing two results also compares the order, and
// does so with exact floats.
std::vector<glm::vec3> Positions(const ParticleSystem& system) {
    std::vector<glm::vec3> positions;
    for (const auto& particle : system.Particles()) {
        positions.push_back(particle.position);
    }
    return positions;
}

// Builds a new system on each call and draws speed, lifetime and start point from ranges, so the
// outcome hangs on the seed. It mixes a burst, the running emission and a manual Emit halfway, so
// each of these has to be repeatable.
std::vector<glm::vec3> Simulated(std::uint32_t seed) {
    auto& system = ParticleTest::MakeSystem("Sparks", seed);
    system.startSpeed = {1, 6};
    system.startLifetime = {0.5f, 3};
    system.shape.kind = ParticleShape::Kind::Sphere;
    system.shape.radius = 0.5f;
    system.gravityModifier = 1;
    system.bursts = {{0, 20}};
    system.Play();
    ParticleTest::Run(system, 1.0);
    system.Emit(5);
    ParticleTest::Run(system, 0.5);
    return Positions(system);
}

} // namespace

TEST_F(ParticleTest, OneSeedGivesOneResult) {
    std::vector<glm::vec3> first = Simulated(42);
    // Guards the comparisons below, since two empty results would be equal whatever the seed.
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(first, Simulated(42));
    EXPECT_NE(first, Simulated(43));

    // A fixed seed replays the same effect on every Play.
    auto& system = MakeSystem("Replay", 5);
    system.shape.kind = ParticleShape::Kind::Sphere;
    system.bursts = {{0, 8}};
    system.Play();
    Run(system, 0.1);
    std::vector<glm::vec3> once = Positions(system);
    // Clearing first leaves the second Play nothing of the first run, so equal positions mean that
    // the random sequence began again as well.
    system.Stop(ParticleStop::StopEmittingAndClear);
    system.Play();
    Run(system, 0.1);
    EXPECT_EQ(Positions(system), once);
}

TEST_F(ParticleTest, RatesBurstsAndTheEndOfACycle) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        double seconds;
        int alive;
    };
    // Stream: 30 a second for 1 s gives 30. Repeated burst: 4 at 0.1 s and 4 at 0.3 s give 8 by
    // 0.45 s, before the one at 0.5 s. Burst and stream: 5 + 10 x 0.5 = 10. Looping over a 1 s
    // cycle: bursts at 0, 1 and 2 s give 9, while a single cycle gives 3.
    const Case cases[] = {
        {"stream", 30, {}, true, 1.0, 30},
        {"burst repeats", 0, {{0.1f, 4, 3, 0.2f}}, true, 0.45, 8},
        {"burst and stream", 10, {{0, 5}}, true, 0.5, 10},
        {"looping cycle bursts again", 0, {{0, 3}}, true, 2.5, 9},
        {"one cycle only", 0, {{0, 3}}, false, 2.5, 3},
    };
    for (const Case& c : cases) {
        auto& system = MakeSystem(c.name);
        system.duration = 1;
        // Longer than the longest run of 2.5 s, so nothing dies and the alive count equals the
        // number emitted.
        system.startLifetime = 10;
        system.rateOverTime = c.rate;
        system.bursts = c.bursts;
        system.looping = c.looping;
        system.Play();
        Run(system, c.seconds);
        EXPECT_EQ(system.AliveCount(), c.alive) << c.name;
    }
}

TEST_F(ParticleTest, PlayingEndsWithTheLastParticleOfAFinishedCycle) {
    auto& system = MakeSystem();
    system.duration = 0.5f;
    system.looping = false;
    system.startLifetime = 1;
    system.rateOverTime = 0;
    system.bursts = {{0, 4}};
    system.Play();
    // At 0.8 s the 0.5 s cycle is over, but the particles born at 0 live until 1 s. The system
    // therefore counts as playing without emitting, until the next run passes 1 s.
    Run(system, 0.8);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    Run(system, 0.3);
    EXPECT_EQ(system.AliveCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutUnlessCleared) {
    auto& system = MakeSystem();
    system.startLifetime = 1;
    system.rateOverTime = 60;
    system.Play();
    Run(system, 0.5);
    int alive = system.AliveCount();
    system.Stop();
    // An explicit Stop ends playing at once, even with particles in flight, unlike a cycle that
    // runs out by itself.
    EXPECT_FALSE(system.IsPlaying());
    // The oldest particle is now about 0.75 s old, still under its 1 s lifetime, so a changed
    // count could only come from new emission.
    Run(system, 0.25);
    EXPECT_EQ(system.AliveCount(), alive) << "no new ones, none gone yet";
    Run(system, 1);
    EXPECT_EQ(system.AliveCount(), 0);

    system.Play();
    Run(system, 0.5);
    system.Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(system.AliveCount(), 0);
    system.Play();
    Run(system, 0.5);
    system.Clear();
    EXPECT_EQ(system.AliveCount(), 0);
    EXPECT_TRUE(system.IsPlaying()) << "clearing does not stop emission";
}

TEST_F(ParticleTest, EmitOverridesAndTheMaximum) {
    auto& system = MakeSystem();
    system.maxParticles = 3;
    system.startLifetime = 9;
    ParticleEmitParams params;
    params.position = glm::vec3(1, 2, 3);
    params.velocity = glm::vec3(0, 0, 2);
    params.startColour = glm::vec4(1, 0, 0, 1);
    params.startSize = 0.25f;
    params.startLifetime = 0.5f;
    // The limit cuts the request for 5 down to 3; the surplus is dropped.
    system.Emit(params, 5);
    ASSERT_EQ(system.AliveCount(), 3);
    const auto& particle = system.Particles()[0];
    EXPECT_EQ(particle.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(particle.lifetime, 0.5f);
    system.Simulate(0.25f);
    ASSERT_EQ(system.DrawItems().size(), 3u);
    const ParticleDrawItem& item = system.DrawItems()[0];
    // From z = 3 at 2 m/s for 0.25 s: 3 + 0.5 = 3.5.
    EXPECT_NEAR(item.position.z, 3.5f, 1e-5f);
    EXPECT_EQ(item.colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(item.size, 0.25f);
    // Brings the age to 0.55 s, past the 0.5 s given in the parameters but far below the system's
    // own 9 s.
    Run(system, 0.3);
    EXPECT_EQ(system.AliveCount(), 0) << "the overridden lifetime holds";
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheEmitterWorldParticlesStay) {
    for (ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        auto& system = MakeSystem();
        system.simulationSpace = space;
        system.startSpeed = 0;
        system.shape.kind = ParticleShape::Kind::Point;
        system.Emit(1);
        // The emitter moves only after the emission. With zero start speed, a particle's drawn x
        // can change only by following the emitter.
        system.transform().SetPosition({10, 0, 0});
        system.Simulate(0.1f);
        float expected = space == ParticleSpace::Local ? 10 : 0;
        EXPECT_NEAR(system.DrawItems().at(0).position.x, expected, 1e-5f);
    }
}

// A stream from a moving emitter is laid along the path it took during the frame, not in one clump.
TEST_F(ParticleTest, AStreamIsSpreadAlongTheEmittersPathAndItsTime) {
    auto& system = MakeSystem();
    system.simulationSpace = ParticleSpace::World;
    system.shape.kind = ParticleShape::Kind::Point;
    system.startSpeed = 0;
    system.rateOverTime = 100;
    system.startLifetime = 10;
    system.Play();
    // This first step is taken at the origin and gives the path its starting point. Its particles
    // are then cleared, while the system goes on playing.
    system.Simulate(0.1f);
    system.Clear();
    system.transform().SetPosition({1, 0, 0});
    system.Simulate(0.1f);
    ASSERT_EQ(system.AliveCount(), 10);
    std::vector<float> xs, ages;
    for (const auto& particle : system.Particles()) {
        xs.push_back(particle.position.x);
        ages.push_back(particle.age);
    }
    std::sort(xs.begin(), xs.end());
    for (int i = 0; i < 10; ++i) {
        // 100 a second over 0.1 s gives 10 births, 0.01 s apart, while the emitter goes from x = 0
        // to 1. The first is born at x = 0.1 and the last at x = 1.
        EXPECT_NEAR(xs[i], 0.1f * (i + 1), 1e-3f);
    }
    // The first particle is born 0.01 s into the step and so has lived 0.09 s at its end.
    EXPECT_NEAR(*std::max_element(ages.begin(), ages.end()), 0.09f, 1e-3f);

    system.transform().SetPosition({50, 0, 0}); // a move to where it plays anew is not a path
    system.Stop(ParticleStop::StopEmittingAndClear);
    system.Play();
    system.Simulate(0.1f);
    for (const auto& particle : system.Particles()) {
        EXPECT_EQ(particle.position.x, 50);
    }
}

TEST_F(ParticleTest, PlayRestartsAFinishedCycleButLeavesAnEmittingOneAlone) {
    auto& spark = MakeSystem();
    spark.looping = false;
    spark.duration = 0.1f;
    spark.rateOverTime = 0;
    spark.startLifetime = 5;
    spark.bursts = {{0, 4}};
    spark.Play();
    Run(spark, 0.5);
    ASSERT_TRUE(spark.IsPlaying()) << "its sparks still fly";
    spark.Play(); // the next shot's sparks
    Run(spark, 0.05);
    // The finished cycle starts over and adds its burst of 4 to the 4 sparks still flying.
    EXPECT_EQ(spark.AliveCount(), 8);
    spark.Play(); // still emitting: nothing restarts
    // The cycle lasts 0.1 s and was only 0.05 s in when Play was called. Had that call restarted
    // it, a third burst would make 12.
    Run(spark, 0.1);
    EXPECT_EQ(spark.AliveCount(), 8);
}

TEST_F(ParticleTest, ShapesAimAlongTheEmittersForward) {
    auto& cone = MakeSystem("Cone");
    cone.shape.kind = ParticleShape::Kind::Cone;
    cone.shape.angle = 20;
    cone.shape.radius = 0.2f;
    // In world space the velocities and positions can be compared with the world's X axis
    // directly.
    cone.simulationSpace = ParticleSpace::World;
    cone.transform().SetEulerAngles({0, 90, 0}); // forward is now +X
    cone.Emit(200);
    for (const auto& particle : cone.Particles()) {
        float angle =
            glm::degrees(std::acos(glm::dot(glm::normalize(particle.velocity), glm::vec3(1, 0, 0))));
        EXPECT_LE(angle, 20.01f);
        EXPECT_LE(std::abs(particle.position.x), 1e-5f) << "the base disc lies across the axis";
    }

    auto& sphere = MakeSystem("Sphere");
    sphere.shape.kind = ParticleShape::Kind::Sphere;
    sphere.shape.radius = 2;
    sphere.shape.surfaceOnly = true;
    sphere.Emit(100);
    for (const auto& particle : sphere.Particles()) {
        // The emitter stands unturned at the origin, so the length of a position is its distance
        // from the sphere's centre.
        EXPECT_NEAR(glm::length(particle.position), 2, 1e-4f);
        EXPECT_GT(glm::dot(particle.position, particle.velocity), 0) << "outwards";
    }
}

TEST_F(ParticleTest, GravityAndTheFrameDriveIt) {
    auto& system = MakeSystem();
    system.startSpeed = 0;
    system.shape.kind = ParticleShape::Kind::Point;
    system.gravityModifier = 1;
    system.startLifetime = 5;
    system.Emit(1);
    double now = 0;
    for (int i = 0; i < 60; ++i) {
        // Step takes the absolute time, so now keeps growing across the whole test.
        World::Get().Step(now += 1.0 / 60);
    }
    // A fall of one second covers half of 9.81 m; the tolerance leaves room for the error of
    // moving in 60 steps.
    EXPECT_NEAR(system.Particles().at(0).position.y, -0.5f * 9.81f, 0.1f);

    Time::SetScale(0);
    World::Get().Step(now += 1.0 / 60);
    // Read after one step at scale 0, so the comparison spans only a step taken wholly at that
    // scale.
    float held = system.Particles().at(0).position.y;
    World::Get().Step(now += 1.0 / 60);
    EXPECT_EQ(system.Particles().at(0).position.y, held) << "game time stands still";
}
