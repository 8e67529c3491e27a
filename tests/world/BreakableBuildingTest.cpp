/*
 * Shoots at one wall of loose pieces and follows them from standing through falling to sleeping
 * and back. The breaker, reached through its Instance, owns the pieces and their states, while the
 * wall holds a combined mesh of those still standing, so tests compare both. Hits are made by
 * calling CheckHit, and frames must run afterwards before the results are read.
 */
#include "battle/environment/BreakableBuilding.h"
#include "battle/environment/BuildingSetUp.h"
#include "battle/environment/ShootConstructionBreak.h"
#include "content/scenes/Breakables.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/context/UserContext.h"
#include "framework/quality/QualityControlSystem.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using namespace Grimhollow;
using Tolvane::GPUPerformance;

class BreakableBuildingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        Tolvane::UserContext::ResetForTests();
        engine::Log::SetEchoToStderr(false);
        // Set before the scene is built, since at Medium the breakable variant is inactive and the
        // optimized one stands in its place.
        Tolvane::QualityControlSystem::Quality().SetValue(GPUPerformance::High);
        {
            engine::World::BuildScope scope;
            content::BuildBreakables(content::MainStreetPalette(), {{{0, 0, 10}, 0, 3.0f, 2.1f, 0}});
        }
        Step(2);
        breaker = ShootConstructionBreak::Instance();
        ASSERT_NE(breaker, nullptr);
        wall = engine::World::Get().FindObject("Wall0_Break", true)->GetComponent<BreakableBuilding>();
    }
    void TearDown() override { engine::World::Reset(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            now_ += 1.0 / 60;
            engine::World::Get().Step(now_);
        }
    }
    // Rounds down to whole frames at 60 per second: 4.5 seconds is 270 frames.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60)); }
    // Gives a reference into the breaker's own list, so a held piece shows later state changes and
    // its address can be compared; a bad index throws.
    BreakablePieces& Piece(std::size_t i) { return breaker->breakablePieces.at(i); }

    ShootConstructionBreak* breaker = nullptr;
    BreakableBuilding* wall = nullptr;

private:
    double now_ = 0; // seconds of the simulated clock
};

// A variant is marked by the bare word at the very end, or by the word followed by an underscore
// and digits. "House_Break_12" passes; "House_Break_" has no digits and "HouseBreak3" lacks the
// underscore.
TEST(BuildingVariantNames, MatchOnlyTheSuffixes) {
    struct Case {
        const char* name;
        bool breakable, optimized;
    } cases[] = {{"HouseBreak", true, false},     {"House_Break_12", true, false},
                 {"HouseOptimized", false, true}, {"House_Optimized_3", false, true},
                 {"House_Break_", false, false},  {"BreakHouse", false, false},
                 {"HouseBreak3", false, false},   {"House_Optimized_x1", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(BuildingSetUp::IsBreakName(c.name), c.breakable) << c.name;
        EXPECT_EQ(BuildingSetUp::IsOptimizedName(c.name), c.optimized) << c.name;
    }
}

// A hit knocks loose only what lies strictly inside its radius; the rest keeps standing in the mesh.
TEST_F(BreakableBuildingTest, AHitLoosensOnlyThePiecesInsideItsRadius) {
    // Guards the fixed piece numbers used in these tests against a palette that yields only a few
    // pieces.
    ASSERT_GT(breaker->breakablePieces.size(), 20u);
    std::size_t standing = wall->CombinedTriangles();
    ASSERT_GT(standing, 0u);
    // Both points are read from the bodies, so the radius below is the distance between the same
    // kind of points.
    glm::vec3 at = Piece(0).rigidbody->transform().Position();
    glm::vec3 neighbour = Piece(1).rigidbody->transform().Position();
    breaker->CheckHit(at, glm::distance(at, neighbour)); // exactly the neighbour's distance: it stays
    Step(1);
    EXPECT_EQ(Piece(0).fallingState, FallingState::Falling);
    EXPECT_FALSE(Piece(0).rigidbody->IsKinematic());
    EXPECT_EQ(Piece(1).fallingState, FallingState::Original);
    EXPECT_TRUE(Piece(1).rigidbody->IsKinematic());
    EXPECT_LT(wall->CombinedTriangles(), standing) << "a falling piece leaves the combined mesh";
    Wait(1);
    EXPECT_LT(Piece(0).gameObject->transform().Position().y, Piece(0).originalPosition.y) << "it falls";
}

// The fall time starts over at each hit; the piece sleeps once, parked out of view without a body.
TEST_F(BreakableBuildingTest, APieceSleepsFiveSecondsAfterItsLastHit) {
    glm::vec3 at = Piece(0).originalPosition;
    breaker->CheckHit(at, 0.1f);
    Wait(3);
    // By now the piece has dropped, and a radius of 0.1 around its original place would miss it,
    // so the hit follows the body.
    breaker->CheckHit(Piece(0).rigidbody->transform().Position(), 0.1f);
    Wait(4.5f);
    // 7.5 seconds after the first hit but only 4.5 after the second: without the restart it would
    // already be asleep.
    EXPECT_EQ(Piece(0).fallingState, FallingState::Falling);
    Wait(1.6f);
    EXPECT_EQ(Piece(0).fallingState, FallingState::Slept);
    EXPECT_FALSE(Piece(0).rigidbody);
    EXPECT_EQ(Piece(0).gameObject->transform().Position(), ShootConstructionBreak::SleepPosition);
    // The living list holds pointers to the pieces, hence the search by address.
    EXPECT_EQ(std::count(breaker->livingPieces.begin(), breaker->livingPieces.end(), &Piece(0)), 0);
    EXPECT_TRUE(breaker->fallingPieces.empty());
}

TEST_F(BreakableBuildingTest, AResetStandsEveryPieceUpAgain) {
    std::size_t standing = wall->CombinedTriangles();
    // Wide enough to loosen a group, and the wait then outlasts the five seconds of falling.
    breaker->CheckHit(Piece(3).originalPosition, 1.5f);
    Wait(6.5f); // some sleep, some were never hit
    // Breaker and wall are reset separately: one puts the pieces back, the other restores the
    // combined mesh.
    breaker->Reset(ResetMode::RETRY);
    wall->Reset(ResetMode::RETRY);
    Step(2);
    for (const BreakablePieces& piece : breaker->breakablePieces) {
        // Sleeping pieces had lost their bodies, so a reset must give them one again; the lines
        // below depend on it.
        ASSERT_TRUE(piece.rigidbody);
        EXPECT_TRUE(piece.rigidbody->IsKinematic());
        EXPECT_EQ(piece.fallingState, FallingState::Original);
        EXPECT_LT(glm::distance(piece.gameObject->transform().Position(), piece.originalPosition), 1e-4f);
    }
    EXPECT_EQ(breaker->livingPieces.size(), breaker->breakablePieces.size());
    EXPECT_EQ(wall->CombinedTriangles(), standing);
}

// No frame runs between setting the quality and looking, so the switch must happen within SetValue
// itself.
TEST_F(BreakableBuildingTest, TheQualityClassPicksTheVariant) {
    auto* breakable = engine::World::Get().FindObject("Wall0_Break");
    auto* optimized = engine::World::Get().FindObject("Wall0_Optimized", true);
    EXPECT_TRUE(breakable->ActiveSelf());
    EXPECT_FALSE(optimized->ActiveSelf());
    Tolvane::QualityControlSystem::Quality().SetValue(GPUPerformance::Medium);
    EXPECT_FALSE(breakable->ActiveSelf());
    EXPECT_TRUE(optimized->ActiveSelf());
    Tolvane::QualityControlSystem::Quality().SetValue(GPUPerformance::High);
    EXPECT_TRUE(breakable->ActiveSelf());
}

} // namespace
