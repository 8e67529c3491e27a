#include "engine/render/detail/GpuGarbage.h"

namespace engine::detail {

GpuGarbage& GpuGarbage::Get() {
    // Never destroyed: meshes and pictures held by the resource cache die after every function-local
    // static made later than the cache, and still queue their names on the way out.
    static auto* garbage = new GpuGarbage;
    return *garbage;
}

} // namespace engine::detail
