#pragma once

#include "battle/boss/tasks/BossJumpTask.h"

namespace Grimhollow {

/// The boss's entrance: out of its hole, or a leap from its point towards the player, ending in a
/// scream that opens the way to its next change of place.
class DefineSpawnPosition : public BossJumpTask {
public:
    static constexpr float RiseSeconds = 2; ///< game seconds the climb out of a hole takes
    bool isMutantJumping = false;

    DefineSpawnPosition() {
        height = 4;
        gravity = 9.8f;
    }
    bool CheckBossIsMutantJumping() const { return isMutantJumping; }
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

protected:
    /// The scream that ends an entrance (also after a climb out of the hole).
    void Scream(std::string_view trigger);

private:
    bool inHole_ = false;
};

} // namespace Grimhollow
