#include "engine/render/detail/GpuGarbage.h"

namespace engine::detail {

GpuGarbage& GpuGarbage::Get() {
    static GpuGarbage garbage;
    return garbage;
}

} // namespace engine::detail
