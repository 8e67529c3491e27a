#pragma once

#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/waves/ResetMode.h"
#include "framework/singletons/GlobalReference.h"

#include <functional>

namespace Grimhollow {

/// The one place that moves the saved day and goldrush indices, and the copies of the two wave rows they
/// point at, which battle code reads during a wave. Rows are addressed by position, never by id.
class WaveConfigLoader : public Tolvane::GlobalReference<WaveConfigLoader> {
public:
    Tolvane::BattleWaveConfigData currentWaveConfig;
    Tolvane::EndlessWaveConfigData currentEndlessWaveConfig;
    /// Invoked whenever the goldrush index is written.
    std::function<void()> OnGoldrushWaveChanged;

    int CurrentWave() const;
    /// Also raises the highest day reached.
    void CurrentWave(int wave);
    int CurrentGoldrushsWave() const;
    void CurrentGoldrushsWave(int wave);

    /// Moves the index of the mode being played (`normalMode`: the player's game mode), copies both rows
    /// and flushes the saved profile. An index outside its table (a shorter remote table, an old save) is
    /// brought back into it first.
    void LoadWaveConfig(ResetMode mode, bool normalMode);
    /// Moves the day index on now, in the frame that pays the won day's reward: a crash before the next
    /// day is prepared then neither loses the day nor lets it be won and paid again. The next NEXT_LEVEL
    /// load of the normal mode keeps the index where this put it.
    void MoveDayOnNow();

private:
    void MoveIndex(ResetMode mode, bool normalMode);
    void KeepIndicesInTables();

    bool dayMovedOn_ = false;
};

} // namespace Grimhollow
