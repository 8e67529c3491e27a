#include "content/ContentRegistry.h"

#include "content/Registration.h"
#include "content/services/ServiceObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/quality/PerformanceTest.h"
#include "framework/systems/SystemInstall.h"

namespace content {
namespace {

// The first scene holds the start-up object; the rest of the game is loaded from it.
void RegisterBootScene() {
    engine::World::Get().RegisterScene(0, "Boot", [] {
        engine::GameObject::Create("SystemInstall").AddComponent<Tolvane::SystemInstall>();
        engine::GameObject::Create("PerformanceTest").AddComponent<Tolvane::PerformanceTest>();
        BuildServiceObjects();
    });
}

const Registration bootScene(&RegisterBootScene);

} // namespace

void RegisterContent() {
    Registration::RunAll();
}

} // namespace content
