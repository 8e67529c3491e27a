#include "content/ContentRegistry.h"

#include "content/services/ServiceObjects.h"
#include "content/weapons/FirstPersonRig.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/quality/PerformanceTest.h"
#include "framework/systems/SystemInstall.h"
#include "services/ServiceTables.h"

namespace content {

void RegisterContent() {
    Tolvane::RegisterServiceTables();
    auto& world = engine::World::Get();
    // The first scene holds the start-up object; the rest of the game is loaded from it.
    world.RegisterScene(0, "Boot", [] {
        engine::GameObject::Create("SystemInstall").AddComponent<Tolvane::SystemInstall>();
        engine::GameObject::Create("PerformanceTest").AddComponent<Tolvane::PerformanceTest>();
        BuildServiceObjects();
    });
    FirstPersonRig::RegisterPrefabs();
}

} // namespace content
