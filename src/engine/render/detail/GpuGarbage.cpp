#include "engine/render/detail/GpuGarbage.h"

namespace engine::detail {

GpuGarbage& GpuGarbage::Get() {
    // Never destroyed: pictures held in static caches die at exit after any ordinary static would,
    // and still queue their names here.
    static GpuGarbage& garbage = *new GpuGarbage;
    return garbage;
}

} // namespace engine::detail
