#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// A debugging switch: freezes every zombie's animation and walking the first time `stopAllNow` is
/// set, and lets them go on the first time `resume` is set. Each happens once in the component's life.
class PauseZombieAnim : public engine::Component {
public:
    bool stopAllNow = false;
    bool resume = false;
    int count = 0;     ///< 1 once frozen
    int countSume = 0; ///< 1 once resumed

protected:
    void OnUpdate() override;

private:
    static void SetAll(bool running);
};

} // namespace Grimhollow
