#pragma once

#include "battle/wave/IResetable.h"
#include "framework/context/ContextProperty.h"
#include "framework/singletons/GlobalReference.h"

#include <cstdint>

namespace Grimhollow {

/// The battle's counters, shared through the user-data store (not saved): the zombies fill them, the
/// result screen pays them out.
class Scoring : public Tolvane::GlobalReference<Scoring>, public IResetable {
public:
    Tolvane::ContextProperty<int> ZombieKilledInWave{"ZombieKilledInWave"};
    Tolvane::ContextProperty<std::int64_t> GoldInWave{"GoldInWave"};
    Tolvane::ContextProperty<int> ZombiesInWave{"ZombiesInWave"};
    /// Survives a goldrush battle's wave-to-wave resets; cleared by any other reset in the goldrush mode.
    Tolvane::ContextProperty<std::int64_t> GoldInGoldRush{"GoldInGoldRush"};

    void Reset(ResetMode mode) override;
    void Test_PrintInfo();
};

} // namespace Grimhollow
