// Stands in for the wave loader until the data layer lands: moves the index, copies both rows, flushes.
#include "data/UserData.h"
#include "data/waves/WaveConfigLoader.h"
#include "framework/save/LocalSaveSystem.h"

#include <algorithm>

namespace Grimhollow {

int WaveConfigLoader::CurrentWave() const {
    return UserData::CurrentWave().Value();
}

void WaveConfigLoader::CurrentWave(int wave) {
    // Writes the current day only; the highest day is not touched here.
    UserData::CurrentWave().SetValue(wave);
}

int WaveConfigLoader::CurrentGoldrushsWave() const {
    return UserData::currentEndlessWave().Value();
}

void WaveConfigLoader::CurrentGoldrushsWave(int wave) {
    UserData::currentEndlessWave().SetValue(wave);
    if (OnGoldrushWaveChanged) {
        OnGoldrushWaveChanged();
    }
}

void WaveConfigLoader::LoadWaveConfig(ResetMode mode, bool normalMode) {
    auto days = Tolvane::BattleWaveConfig::Instance();
    auto waves = Tolvane::EndlessWaveConfig::Instance();
    // Only the table of the mode being played limits the step; a missing one counts as 0 rows.
    int rows = static_cast<int>(normalMode ? (days ? days->dataArray.size() : 0)
                                           : (waves ? waves->dataArray.size() : 0));
    // A reference to the profile's own property, so Raise and SetValue below act on the saved
    // index itself.
    auto& index = normalMode ? UserData::CurrentWave() : UserData::currentEndlessWave();
    int step = mode == ResetMode::NEXT_LEVEL ? 1 : mode == ResetMode::PUSH_BACK ? -1 : 0;
    if (mode == ResetMode::RETRY) {
        index.Raise();
    } else if (step != 0) {
        // With 5 rows, NEXT_LEVEL at index 4 stays at 4 and PUSH_BACK at 0 stays at 0. The max
        // keeps the bounds in order when there are no rows.
        index.SetValue(std::clamp(index.Value() + step, 0, std::max(0, rows - 1)));
    }
    // Both rows are copied whatever the mode. An index past the end reads the last row while the
    // saved index keeps its value; without rows the previous copy stays.
    if (days && !days->dataArray.empty()) {
        currentWaveConfig =
            days->dataArray[std::clamp<std::size_t>(CurrentWave(), 0, days->dataArray.size() - 1)];
    }
    if (waves && !waves->dataArray.empty()) {
        currentEndlessWaveConfig =
            waves->dataArray[std::clamp<std::size_t>(CurrentGoldrushsWave(), 0, waves->dataArray.size() - 1)];
    }
    // Comes after the move so that the new index is saved.
    if (auto* save = Tolvane::LocalSaveSystem::Instance()) {
        save->SaveAll();
    }
}

} // namespace Grimhollow
