#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// Removes its object a while after its first frame, in game time.
class SelfDestruct : public engine::Component {
public:
    float selfdestruct_in = 4; ///< seconds; 0 keeps the object for good

protected:
    void OnStart() override;
};

} // namespace Grimhollow
