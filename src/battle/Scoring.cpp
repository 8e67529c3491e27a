/*
 * Defines the battle counters as handles to shared values and clears them when a wave resets. The
 * counters are static, so callers can reach them without a Scoring object.
 */
#include "battle/Scoring.h"

#include "engine/core/Log.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

// The handle is built on the first call and then reused. Its key is the spelled name, so
// GoldInWave has the key "GoldInWave" and renaming a counter changes its key.
#define GRIM_COUNTER(Type, Name)                                                                             \
    Tolvane::ContextProperty<Type>& Scoring::Name() {                                                        \
        static Tolvane::ContextProperty<Type> handle(#Name);                                                 \
        return handle;                                                                                       \
    }

GRIM_COUNTER(int, ZombieKilledInWave)
GRIM_COUNTER(std::int64_t, GoldInWave)
GRIM_COUNTER(int, ZombiesInWave)
GRIM_COUNTER(std::int64_t, GoldInGoldRush)

void Scoring::Reset(ResetMode mode) {
    // ZombiesInWave is left alone here.
    ZombieKilledInWave().SetValue(0);
    GoldInWave().SetValue(0);
    Player* player = Player::Instance();
    // Goldrush gold is cleared only with a player outside normal mode: RETRY clears it, NEXT_LEVEL
    // keeps it, and without a player it stays.
    if (player != nullptr && !player->IsNormalMode() && mode != ResetMode::NEXT_LEVEL) {
        GoldInGoldRush().SetValue(0);
    }
}

void Scoring::Test_PrintInfo() {
    engine::Log::Info("ZombieKilledInWave: {}", ZombieKilledInWave().Value());
    engine::Log::Info("GoldInWave: {}", GoldInWave().Value());
    engine::Log::Info("ZombiesInWave: {}", ZombiesInWave().Value());
    engine::Log::Info("GoldInGoldRush: {}", GoldInGoldRush().Value());
}

} // namespace Grimhollow
