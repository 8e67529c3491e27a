/*
 * Supplies the accessors of the four battle counters, each returning a reference to one long-lived
 * handle.
 */
#include "battle/Scoring.h"

namespace Grimhollow {

// The macro turns the name into the key text, so accessor and key cannot drift apart; the type
// must match the declaration in the header.
#define GRIM_SCORE_HANDLE(Type, Name)                                                                        \
    Tolvane::ContextProperty<Type>& Scoring::Name() {                                                        \
        static Tolvane::ContextProperty<Type> handle(#Name);                                                 \
        return handle;                                                                                       \
    }

GRIM_SCORE_HANDLE(std::int64_t, GoldInWave)
GRIM_SCORE_HANDLE(std::int64_t, GoldInGoldRush)
GRIM_SCORE_HANDLE(int, ZombieKilledInWave)
GRIM_SCORE_HANDLE(int, ZombiesInWave)

#undef GRIM_SCORE_HANDLE

} // namespace Grimhollow
