/*
 * Gives the boss tasks that leap their shared motion: an arc from `startPos` and a later move to
 * another boss point. A deriving task sets `startPos` first, calls StartJump, then advances `time`
 * and calls PlaceOnArc to put the boss where the arc is at that moment. The change of place runs
 * apart from the arc, as a routine that spans frames and gives up if the boss begins a new life
 * meanwhile.
 */
#include "battle/boss/tasks/BossJumpTask.h"

#include "battle/boss/BossFacing.h"
#include "battle/boss/BossZombieAttack.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieSkin.h"
#include "engine/animation/Animator.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

namespace {

constexpr float StepAside = 5; ///< metres a boss leaps towards or away from the player
constexpr int HolePoint = 2;   ///< the boss point that is a hole

// Without an attack component this stays 0, so Relocate then sees no change of life and gives up
// only if the boss is gone.
int LifeOf(const Zombie& boss) {
    return boss.bossZombieAttack ? boss.bossZombieAttack->Life() : 0;
}

// `boss` is taken by value so the coroutine keeps its own reference across frames and can test it
// after each wait.
engine::Routine Relocate(engine::Ref<Zombie> boss, bool toFirstPoint) {
    auto* spawner = SpawnZombies::Instance();
    if (!boss || spawner == nullptr || spawner->posBossSpawnStart.size() < 2) {
        co_return; // one point leaves nowhere else to go
    }
    int life = LifeOf(*boss);
    const auto& points = spawner->posBossSpawnStart;
    int index = 0;
    // Draws until the index differs from the current one, at one frame a draw. With three points
    // and the boss at 1, a draw of 1 costs a frame and is repeated, while 0 or 2 ends the loop.
    // The two-point minimum above is what lets it end.
    do {
        index = engine::Random::Shared().Range(0, int(points.size()));
        co_await engine::NextFrame{};
        if (!boss || LifeOf(*boss) != life) {
            co_return; // reset meanwhile: this move belonged to its last life
        }
    } while (index == boss->indexPostionOfBoss);
    // Applied after the loop, so even a move to point 0 comes at least a frame late.
    if (toFirstPoint) {
        index = 0;
    }
    const auto& point = points[std::size_t(index)];
    boss->indexPostionOfBoss = index;
    boss->isInHole = index == HolePoint;
    if (point.point) {
        boss->transform().SetPosition(point.point->Position());
    }
    BossFacing::FaceScene(boss->transform());
    // The request for a move is met; left set, CheckBossBehaviour would ask for another one.
    boss->canBossChangePosition = false;
    if (index == HolePoint && boss->zombieSkin) {
        boss->zombieSkin->HideSkin();
    }
}

} // namespace

void BossJumpTask::Fields(engine::TaskFields& fields) {
    BossTask::Fields(fields);
    fields.Field("isWakeUp", isWakeUp);
    fields.Field("isScream", isScream);
    fields.Field("height", height);
    fields.Field("gravity", gravity);
}

void BossJumpTask::SetWakeUp(bool awake) {
    isWakeUp = awake;
    if (HasBoss()) {
        Boss().isWakeUpBoss = awake;
    }
}

void BossJumpTask::StartJump(glm::vec3 end) {
    arc_ = BallisticArc::Between(startPos, end, height, gravity);
    endPos = end;
    v0 = arc_.v0;
    duration = arc_.duration;
    float distance = glm::distance(startPos, end);
    // A leap that ends where it starts would divide by zero, so it leaves the animation speed
    // alone.
    if (HasBoss() && Boss().anim && distance > 1e-4f) {
        Boss().anim->SetFloat("JumpSpeed", Boss().anim->GetFloat("JumpSpeed") + duration / distance);
    }
}

void BossJumpTask::PlaceOnArc() {
    Boss().transform().SetPosition(arc_.At(time));
}

// Measured from `startPos`, not from where the boss is now. With the start at the origin and the
// player at (0, 0, 10), +1 gives (0, 0, 5) and −1 gives (0, 0, −5). With no player, or one
// standing on the start, the direction falls back to −z.
glm::vec3 BossJumpTask::Towards(float sign) const {
    glm::vec3 direction{0, 0, -1};
    if (auto* player = Player::Instance()) {
        glm::vec3 to = player->transform().Position() - startPos;
        if (glm::length(to) > 1e-4f) {
            direction = glm::normalize(to);
        }
    }
    return startPos + sign * StepAside * direction;
}

void BossJumpTask::SetNewPosition(bool toFirstPoint) {
    StartRoutine(Relocate(zombie.Get(), toFirstPoint));
}

} // namespace Grimhollow
