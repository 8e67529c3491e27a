/*
 * Sends particles down onto a ground and checks which collision messages the two objects get and
 * what becomes of the particles. A fixture installs a hand-made ground plane as the collision
 * query and hangs a message counter on both the ground and the emitter. Tests adjust the collision
 * settings after the emission and before Run steps the system, so the settings act on particles
 * already in flight. The last test leaves the query out and lets the particles meet box colliders
 * instead.
 */
#include "ParticleFixture.h"

#include "engine/particles/ParticleCollisionQuery.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <map>

using namespace engine;

namespace {

/// The ground: the plane y = 0, belonging to one object.
class Floor : public ParticleCollisionQuery {
public:
    explicit Floor(GameObject& object) : object_(object) {}
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask, bool,
                 ParticleHit& hit) override {
        ++casts;
        // Only layer bit 0 counts as ground. Refusing level and rising rays also keeps the
        // division below from a zero divisor.
        if ((layerMask & 1u) == 0 || direction.y >= 0 || origin.y < 0) {
            return false;
        }
        // From a height of 2 with direction.y = -0.5 the ray meets the plane after 4 units. The
        // result is a length in metres only if the direction is a unit vector.
        float distance = origin.y / -direction.y;
        if (distance > maxDistance) {
            return false;
        }
        hit = {origin + direction * distance, {0, 1, 0}, distance, &object_};
        return true;
    }
    int casts = 0;

private:
    GameObject& object_;
};

/// Counts the particle collisions its object hears of, by the other object's name.
class CollisionCounter : public Component {
public:
    std::map<std::string, int> heard;

private:
    void OnParticleCollision(GameObject& other) override { ++heard[other.name]; }
};

class ParticleCollisionTest : public ParticleTest {
protected:
    void SetUp() override {
        // The base class resets the world, so it has to run before Ground is created.
        ParticleTest::SetUp();
        auto& ground = GameObject::Create("Ground");
        groundHeard = &ground.AddComponent<CollisionCounter>();
        floor = std::make_unique<Floor>(ground);
        // The query is handed over as a bare pointer while the fixture keeps ownership, so floor
        // must outlive its installation.
        ParticleCollisionQuery::Install(floor.get());
    }
    void TearDown() override {
        // The query goes first, because Floor holds a reference to an object of the world that is
        // reset next.
        ParticleCollisionQuery::Install(nullptr);
        ParticleTest::TearDown();
    }

    /// A flame 1 m up, spraying `count` particles straight down.
    ParticleSystem& Flame(int count) {
        auto& system = MakeSystem("Flame");
        flameHeard = &system.gameObject().AddComponent<CollisionCounter>();
        system.transform().SetPosition({0, 1, 0});
        system.shape.kind = ParticleShape::Kind::Point;
        system.collision.enabled = true;
        system.startLifetime = 5;
        ParticleEmitParams down;
        // At 4 m/s from 1 m up, without gravity, they land after about 0.25 s. That is far below
        // the 5 s lifetime, so a particle gone early was ended by its hit.
        down.velocity = glm::vec3(0, -4, 0);
        system.Emit(down, count);
        return system;
    }

    std::unique_ptr<Floor> floor;
    CollisionCounter* groundHeard = nullptr;
    CollisionCounter* flameHeard = nullptr;
};

} // namespace

TEST_F(ParticleCollisionTest, EachHitReachesBothObjectsOnceAndEndsTheParticle) {
    auto& flame = Flame(12);
    Run(flame, 1);
    EXPECT_EQ(flameHeard->heard, (std::map<std::string, int>{{"Ground", 12}}));
    EXPECT_EQ(groundHeard->heard, (std::map<std::string, int>{{"Flame", 12}}));
    EXPECT_EQ(flame.AliveCount(), 0);
}

TEST_F(ParticleCollisionTest, AParticleRestingOnTheGroundReportsItsHitOnce) {
    auto& flame = Flame(5);
    flame.collision.lifetimeLoss = 0;
    flame.gravityModifier = 1; // keeps pressing them into the floor
    Run(flame, 2);
    EXPECT_EQ(flame.AliveCount(), 5);
    for (const auto& particle : flame.Particles()) {
        // Positions are in the emitter's space: with the emitter 1 m up, the ground is at -1 and a
        // particle's centre rests one radius above it.
        EXPECT_NEAR(particle.position.y, flame.collision.radius - 1, 1e-3f) << "resting on the ground";
    }
    EXPECT_EQ(groundHeard->heard["Flame"], 5);
    EXPECT_EQ(flameHeard->heard["Ground"], 5);
}

TEST_F(ParticleCollisionTest, BouncingParticlesHitAgainAndMasksAndSwitchesAreObeyed) {
    auto& bouncy = Flame(3);
    bouncy.collision.lifetimeLoss = 0;
    bouncy.collision.bounce = 1;
    bouncy.gravityModifier = 1;
    // With gravity they land after about 0.2 s at about 6 m/s, so at 0.3 s they are rising. A full
    // bounce brings them back near 1.42 s, so the 1.5 s in all hold two landings: 3 particles x 2
    // = 6 hits.
    Run(bouncy, 0.3);
    EXPECT_GT(bouncy.Particles().at(0).velocity.y, 0) << "on its way back up";
    Run(bouncy, 1.2);
    EXPECT_EQ(groundHeard->heard["Flame"], 6) << "each bounce is a new hit";

    struct Case {
        const char* what;
        std::uint32_t mask;
        bool messages;
        int aliveAfter;
    };
    // Floor answers only to bit 0, so mask 2 lets the 4 particles fall through alive. With
    // messages off the hit itself still happens, so the 4 die unheard.
    for (Case c : {Case{"other layers only", 2u, true, 4}, Case{"no messages", ~0u, false, 0}}) {
        // The bouncing system was heard under the same name, so its count must go first.
        groundHeard->heard.clear();
        auto& flame = Flame(4);
        flame.collision.layerMask = c.mask;
        flame.collision.sendCollisionMessages = c.messages;
        Run(flame, 0.5);
        EXPECT_TRUE(groundHeard->heard.empty()) << c.what;
        EXPECT_EQ(flame.AliveCount(), c.aliveAfter) << c.what;
    }
}

TEST_F(ParticleCollisionTest, AHandlerMayStopAndClearTheSystemThatHit) {
    auto& flame = Flame(10);
    struct Stopper : Component {
        ParticleSystem* system = nullptr;
        void OnParticleCollision(GameObject&) override { system->Stop(ParticleStop::StopEmittingAndClear); }
    };
    auto& stopper = GameObject::Create("Wall").AddComponent<Stopper>();
    stopper.system = &flame;
    // The 10 particles share start and velocity and so land in the same step. The first message
    // clears the system while other hits still wait to be delivered.
    groundHeard->gameObject().AddComponent<Stopper>().system = &flame;
    Run(flame, 1);
    EXPECT_EQ(flame.AliveCount(), 0);
    EXPECT_EQ(groundHeard->heard["Flame"], 10) << "every hit of that frame is still delivered";
}

namespace {

GameObject& Slab(const char* name, float y, bool trigger) {
    auto& object = GameObject::Create(name);
    // y is the centre of a slab 0.2 m thick: -0.1 puts its top at 0, and 0.5 makes it span 0.4 to
    // 0.6.
    object.transform().SetPosition({0, y, 0});
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize({10, 0.2f, 10});
    box.SetTrigger(trigger);
    return object;
}

} // namespace

// Without an installed query, particles meet the physics world's colliders; triggers only when asked.
TEST_F(ParticleTest, ParticlesHitThePhysicsWorld) {
    for (bool hitTriggers : {false, true}) {
        World::Reset();
        auto& ground = Slab("Ground", -0.1f, false);
        auto& mist = Slab("Mist", 0.5f, true);
        auto& groundHeard = ground.AddComponent<CollisionCounter>();
        auto& mistHeard = mist.AddComponent<CollisionCounter>();
        Physics::Simulate(0.02f);

        auto& flame = MakeSystem("Flame");
        flame.transform().SetPosition({0, 1, 0});
        flame.collision.enabled = true;
        flame.collision.hitTriggers = hitTriggers;
        flame.startLifetime = 5;
        ParticleEmitParams down;
        down.velocity = glm::vec3(0, -4, 0);
        flame.Emit(down, 6);
        Run(flame, 1);
        // Mist lies above the ground, so when triggers count the particles end there and the
        // ground hears nothing. Indexing the map yields 0 for a name it never heard.
        EXPECT_EQ(mistHeard.heard["Flame"], hitTriggers ? 6 : 0);
        EXPECT_EQ(groundHeard.heard["Flame"], hitTriggers ? 0 : 6);
        EXPECT_EQ(flame.AliveCount(), 0);
    }
}
