#pragma once

#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Grimhollow {

/// Loads the environment scene of the day on top of the first scene, which stays loaded: day scenes
/// 2 × Region − 1 (daylight) and 2 × Region (night), boss days 3 or 4, the goldrush scene 11.
class AdditionalSceneManager : public engine::Component {
public:
    static constexpr int EndlessScene = 11;
    static AdditionalSceneManager* Instance() { return instance_.Get(); }

    Tolvane::BattleWaveConfigData cf;
    Tolvane::EndlessWaveConfigData endlessWaveConfigData;

    /// The scene of the saved day; `callback` (may be empty) runs when it has loaded.
    void LoadNextEnvironmentScene(std::function<void()> callback);
    void LoadEndlessWaveScene(std::function<void()> callback);
    void LoadNormalEnvironmentScene(std::function<void()> callback);
    /// Every loaded scene but the first.
    void UnloadCurrentEnvironmentScene();
    /// The build index of a day row: -1 when its weather or region names no scene.
    static int SceneIndexOf(const Tolvane::BattleWaveConfigData& row);

protected:
    void OnCreated() override { instance_ = engine::Ref<AdditionalSceneManager>(this); }
    void OnStart() override;

private:
    void Load(int index, std::function<void()> callback);
    static inline engine::Ref<AdditionalSceneManager> instance_;
};

} // namespace Grimhollow
