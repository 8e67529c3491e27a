#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Grimhollow {

/// What a zombie walks to.
struct TargetPoint {
    engine::Ref<engine::Transform> Value;
};

} // namespace Grimhollow
