#include "engine/reactive/PhaseHook.h"

#include <memory>

namespace engine {

/// Lives in a slot of the world's scene-loaded signal, which the world destroys with itself, so its
/// destructor learns when the handler is gone. The signal copies it only when a scene loads.
struct PhaseHook::Watch {
    PhaseHook* hook;
    explicit Watch(PhaseHook* owner) : hook(owner) {}
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() {
        hook->registered_ = false;
        if (hook->onWorldGone_ != nullptr) {
            hook->onWorldGone_();
        }
    }
};

void PhaseHook::Ensure() {
    if (registered_) {
        return;
    }
    registered_ = true;
    World& world = World::Get();
    world.AddPhaseHandler(
        phase_, [call = onFrame_] { call(); }, order_);
    world.sceneLoaded.Connect([watch = std::make_shared<Watch>(this)](Scene&) {});
}

} // namespace engine
