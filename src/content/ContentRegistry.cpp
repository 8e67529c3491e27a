#include "content/ContentRegistry.h"

#include "content/Registration.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/EnvironmentScenes.h"
#include "content/services/ServiceObjects.h"
#include "content/ui/UiPrefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/quality/PerformanceTest.h"
#include "framework/systems/SystemInstall.h"

namespace content {
namespace {

// The first scene holds the start-up object; the rest of the game is loaded from it. The interface comes
// after the start-up, so the texts are loaded before any screen is made.
void RegisterBootScene() {
    engine::World::Get().RegisterScene(0, "Boot", [] {
        engine::GameObject::Create("SystemInstall").AddComponent<Tolvane::SystemInstall>();
        engine::GameObject::Create("PerformanceTest").AddComponent<Tolvane::PerformanceTest>();
        BuildServiceObjects();
        BuildBattleManagers(ui::BuildInterface());
    });
}

const Registration bootScene(&RegisterBootScene);
const Registration environmentScenes(&RegisterEnvironmentScenes);

} // namespace

void RegisterContent() {
    Registration::RunAll();
}

} // namespace content
