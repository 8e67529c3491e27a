#pragma once

#include "battle/wave/IResetable.h"
#include "framework/context/ContextProperty.h"
#include "framework/singletons/GlobalReference.h"

#include <cstdint>

namespace Grimhollow {

/// The battle's counters, shared through the user-data store (not saved): the zombies fill them, the
/// result screen pays them out. Any handle with the same key is the same value.
class Scoring : public Tolvane::GlobalReference<Scoring>, public IResetable {
public:
    static Tolvane::ContextProperty<int>& ZombieKilledInWave();
    static Tolvane::ContextProperty<std::int64_t>& GoldInWave();
    /// Zombies of the wave; the spawner writes it.
    static Tolvane::ContextProperty<int>& ZombiesInWave();
    /// Survives a goldrush battle's wave-to-wave resets; cleared by any other reset in the goldrush mode.
    static Tolvane::ContextProperty<std::int64_t>& GoldInGoldRush();

    void Reset(ResetMode mode) override;
    void Test_PrintInfo();
};

} // namespace Grimhollow
