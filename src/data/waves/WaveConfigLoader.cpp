/*
 * Moves the saved day or goldrush index and copies the table rows that both indices point at.
 * LoadWaveConfig runs the steps in a fixed order: move the index, bring both indices into their
 * tables, copy the rows, save. MoveDayOnNow can take the day's step early, and dayMovedOn_ then
 * tells the next normal-mode load about it.
 */
#include "data/waves/WaveConfigLoader.h"

#include "data/UserData.h"
#include "engine/core/Log.h"
#include "framework/save/LocalSaveSystem.h"

#include <algorithm>
#include <utility>

namespace Grimhollow {
namespace {

template <class Table>
int RowCount() {
    // A missing table counts as an empty one.
    auto table = Table::Instance();
    return table ? static_cast<int>(table->dataArray.size()) : 0;
}

int Clamp(int index, int rows) {
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs low <=
    // high. With 5 rows, 5 becomes 4 and -1 becomes 0.
    return std::clamp(index, 0, std::max(0, rows - 1));
}

} // namespace

int WaveConfigLoader::CurrentWave() const {
    return UserData::CurrentWave().Value();
}

void WaveConfigLoader::CurrentWave(int wave) {
    UserData::CurrentWave().SetValue(wave);
    // Going back to an earlier day leaves the highest day as it was.
    if (UserData::HighestWave().Value() < wave) {
        UserData::HighestWave().SetValue(wave);
    }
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

void WaveConfigLoader::MoveIndex(ResetMode mode, bool normalMode) {
    int rows = normalMode ? RowCount<Tolvane::BattleWaveConfig>() : RowCount<Tolvane::EndlessWaveConfig>();
    int index = normalMode ? CurrentWave() : CurrentGoldrushsWave();
    // RETRY and RESET_GAME both give 0, but only RETRY raises the property below, so its listeners
    // run although the index stays.
    int step = mode == ResetMode::NEXT_LEVEL ? 1 : mode == ResetMode::PUSH_BACK ? -1 : 0;
    // The exchange stands before the mode test so that a normal-mode load of any kind clears the
    // flag. Day 3 moved on early is 4; NEXT_LEVEL then stays at 4, and the one after it goes to 5.
    // Goldrush loads leave the flag alone.
    if (normalMode && std::exchange(dayMovedOn_, false) && mode == ResetMode::NEXT_LEVEL) {
        return;
    }
    if (mode == ResetMode::RETRY) {
        (normalMode ? UserData::CurrentWave() : UserData::currentEndlessWave()).Raise();
    } else if (step != 0) {
        int moved = Clamp(index + step, rows);
        normalMode ? CurrentWave(moved) : CurrentGoldrushsWave(moved);
    }
}

void WaveConfigLoader::MoveDayOnNow() {
    // Further calls before the next normal-mode load do nothing, so one win moves the day by one
    // step at most.
    if (!dayMovedOn_) {
        CurrentWave(Clamp(CurrentWave() + 1, RowCount<Tolvane::BattleWaveConfig>()));
        dayMovedOn_ = true;
    }
}

void WaveConfigLoader::KeepIndicesInTables() {
    int days = RowCount<Tolvane::BattleWaveConfig>();
    // A table without rows is skipped, because clamping against it would turn the saved index into
    // 0.
    if (days > 0 && Clamp(CurrentWave(), days) != CurrentWave()) {
        engine::Log::Error("Saved day index {} is not a row of BattleWaveConfig; using {}", CurrentWave(),
                           Clamp(CurrentWave(), days));
        UserData::CurrentWave().SetValue(Clamp(CurrentWave(), days));
    }
    int waves = RowCount<Tolvane::EndlessWaveConfig>();
    if (waves > 0 && Clamp(CurrentGoldrushsWave(), waves) != CurrentGoldrushsWave()) {
        engine::Log::Error("Saved goldrush index {} is not a row of EndlessWaveConfig; using {}",
                           CurrentGoldrushsWave(), Clamp(CurrentGoldrushsWave(), waves));
        UserData::currentEndlessWave().SetValue(Clamp(CurrentGoldrushsWave(), waves));
    }
}

void WaveConfigLoader::LoadWaveConfig(ResetMode mode, bool normalMode) {
    MoveIndex(mode, normalMode);
    KeepIndicesInTables();
    if (auto days = Tolvane::BattleWaveConfig::Instance(); days && !days->dataArray.empty()) {
        // Read without a bounds check: KeepIndicesInTables has just brought the index into this
        // table. When the table has no rows, the previous copy stays.
        currentWaveConfig = days->dataArray[CurrentWave()];
    } else {
        engine::Log::Error("BattleWaveConfig has no day to play");
    }
    if (auto waves = Tolvane::EndlessWaveConfig::Instance(); waves && !waves->dataArray.empty()) {
        currentEndlessWaveConfig = waves->dataArray[CurrentGoldrushsWave()];
    } else {
        engine::Log::Error("EndlessWaveConfig has no goldrush wave to play");
    }
    // Saved last, so that the moved and corrected indices are in the profile that is written.
    if (auto* save = Tolvane::LocalSaveSystem::Instance()) {
        save->SaveAll();
    }
}

} // namespace Grimhollow
