#include "engine/render/detail/RenderRegistry.h"

namespace engine::detail {

RenderRegistry& RenderRegistry::Get() {
    // Never destroyed: components still alive at process exit leave it from their destructors.
    static RenderRegistry& registry = *new RenderRegistry();
    return registry;
}

} // namespace engine::detail
