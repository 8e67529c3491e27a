/*
 * Chooses the environment scene for the saved day or for endless play and loads it in place of the
 * one before. For a day, the saved wave selects a table row, the row is copied into cf and turned
 * into a scene index, and only then is the old scene unloaded and the new one requested. When a
 * step fails, the error is logged and the callback is not run, so callers must not count on it.
 */
#include "battle/environment/AdditionalSceneManager.h"

#include "data/UserData.h"
#include "data/tables/WeatherConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Grimhollow {

namespace {

// Boss days use region 2's scenes whatever their own region.
constexpr int BossRegion = 2;

// One null result covers a missing table, a negative index and an index past the end. The pointer
// leads into the table's own array, so callers copy a row they want to keep.
template <class Table>
const typename Table::RowType* RowAt(int index) {
    auto table = Table::Instance();
    if (!table || index < 0 || index >= static_cast<int>(table->dataArray.size())) {
        return nullptr;
    }
    return &table->dataArray[static_cast<std::size_t>(index)];
}

} // namespace

void AdditionalSceneManager::OnStart() {
    LoadNextEnvironmentScene({});
}

int AdditionalSceneManager::SceneIndexOf(const Tolvane::BattleWaveConfigData& row) {
    const auto* weather = RowAt<Tolvane::WeatherConfig>(row.Weather);
    if (weather == nullptr) {
        engine::Log::Error("Wave {} names weather {}, which is not a row of WeatherConfig", row.WaveID,
                           row.Weather);
        return -1;
    }
    bool boss = row.Type8Count != 0 || row.Type9Count != 0;
    int region = boss ? BossRegion : row.Region;
    // A boss day passes this check even if its own region is invalid, since its region has been
    // replaced. Starting at 1 keeps the result above 0, the index of the first scene.
    if (region < 1) {
        engine::Log::Error("Wave {} has region {}; regions start at 1", row.WaveID, row.Region);
        return -1;
    }
    // Region 3 gives scene 5 by day and 6 by night.
    return weather->Day ? 2 * region - 1 : 2 * region;
}

void AdditionalSceneManager::LoadNextEnvironmentScene(std::function<void()> callback) {
    const auto* row = RowAt<Tolvane::BattleWaveConfig>(UserData::CurrentWave().Value());
    if (row == nullptr) {
        engine::Log::Error("LoadAdditionalScene: no wave row at day {}", UserData::CurrentWave().Value());
        return;
    }
    cf = *row;
    engine::Log::Info("LoadAdditionalScene {}", cf.Region);
    // The index is settled before anything is unloaded, so a bad row leaves the present scene
    // standing.
    int index = SceneIndexOf(cf);
    if (index < 0) {
        return;
    }
    // The first scene stays the active one, so the day's scene is always (re)loaded: moving on from
    // the last day rebuilds its spawn list.
    UnloadCurrentEnvironmentScene();
    Load(index, std::move(callback));
}

void AdditionalSceneManager::LoadEndlessWaveScene(std::function<void()> callback) {
    // Unlike a day, a missing row does not stop the load: the scene is fixed, and
    // endlessWaveConfigData keeps its earlier value.
    if (const auto* row = RowAt<Tolvane::EndlessWaveConfig>(UserData::currentEndlessWave().Value())) {
        endlessWaveConfigData = *row;
    }
    UnloadCurrentEnvironmentScene();
    engine::Log::Info("LoadAdditionalScene {}", EndlessScene);
    Load(EndlessScene, std::move(callback));
}

// Unloads before the row is looked up, so the old scene goes even when the day turns out to have
// no valid scene.
void AdditionalSceneManager::LoadNormalEnvironmentScene(std::function<void()> callback) {
    UnloadCurrentEnvironmentScene();
    LoadNextEnvironmentScene(std::move(callback));
}

void AdditionalSceneManager::UnloadCurrentEnvironmentScene() {
    for (engine::Scene* scene : engine::World::Get().LoadedScenes()) {
        if (scene->Index() > 0) {
            engine::World::Get().UnloadSceneAsync(scene->Index());
        }
    }
}

void AdditionalSceneManager::Load(int index, std::function<void()> callback) {
    // By this point the callers have already asked for the old scene to be unloaded, so an
    // unregistered index leaves only the first scene.
    if (!engine::World::Get().HasScene(index)) {
        engine::Log::Error("LoadAdditionalScene: scene {} is not registered", index);
        return;
    }
    engine::World::Get().LoadSceneAsync(index, engine::LoadMode::Additive, std::move(callback));
}

} // namespace Grimhollow
