#pragma once

#include "framework/context/ContextProperty.h"

#include <cstdint>

namespace Grimhollow {

/// The running battle's counters, in the user-data store. Only what the screens read so far.
class Scoring {
public:
    static Tolvane::ContextProperty<std::int64_t>& GoldInWave();
    static Tolvane::ContextProperty<std::int64_t>& GoldInGoldRush();
    static Tolvane::ContextProperty<int>& ZombieKilledInWave();
    static Tolvane::ContextProperty<int>& ZombiesInWave();
};

} // namespace Grimhollow
