/*
 * Gives navigation tests a fresh World, a small level to bake and a clock moved by hand. A test
 * bakes the result of Level, adds its objects, then calls Step to advance frames.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <vector>

/// Two grounds side by side with a 5 m gap, joined only by a jump link, and a wall on the first:
///
///   z  10 +---------------+     +----------+
///         |      |wall    |link |          |
///      0  | A    |   -----+---->|    B     |
///         |      |        |     |          |
///    -10  +---------------+     +----------+
///         0     10       20    25         35   x
class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::World::Get();
    }
    void TearDown() override {
        // An exception logged during a frame would otherwise go unnoticed, so the count is checked
        // as each test ends.
        EXPECT_EQ(engine::Log::ExceptionCount(), 0);
        engine::World::Reset();
    }

    static void AddGround(engine::NavMeshSource& source, float x0, float x1, float z0, float z1) {
        std::vector<glm::vec3> v{{x0, 0, z0}, {x1, 0, z0}, {x0, 0, z1}, {x1, 0, z1}};
        // The winding makes both triangles face up: the edges from corner 0 to 2 and then to 1
        // have a cross product along +y.
        std::vector<std::uint32_t> i{0, 2, 1, 1, 2, 3};
        source.AddMesh(v, i, glm::mat4(1), true);
    }
    static engine::NavMeshSource Level(bool withLink) {
        engine::NavMeshSource source;
        AddGround(source, 0, 20, -10, 10);
        AddGround(source, 25, 35, -10, 10);
        // A centre and half extents, so the wall spans x 9.5 to 10.5 and y 0 to 2.
        source.AddBox({10, 1, 0}, {0.5f, 1, 6}); // the wall: from z = -6 to 6
        if (withLink) {
            engine::OffMeshLink link;
            // Each end lies half a metre inside its ground's edge: 20 - 0.5 and 25 + 0.5.
            link.start = {19.5f, 0, 0};
            link.end = {25.5f, 0, 0};
            link.userId = 7;
            source.links.push_back(link);
        }
        return source;
    }
    void Step(int frames = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < frames; ++i) {
            // World::Step gets the running total, which carries over between calls; 30 default
            // frames add one second.
            now += seconds;
            engine::World::Get().Step(now);
        }
    }
    double now = 0;
};
