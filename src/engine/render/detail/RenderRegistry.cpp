#include "engine/render/detail/RenderRegistry.h"

namespace engine::detail {

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

} // namespace engine::detail
