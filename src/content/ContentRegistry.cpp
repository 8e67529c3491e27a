#include "content/ContentRegistry.h"

#include "content/scenes/BattleScene.h"
#include "content/scenes/EnvironmentScenes.h"

namespace content {

void RegisterContent() {
    RegisterBattleScene();
    RegisterEnvironmentScenes();
}

} // namespace content
