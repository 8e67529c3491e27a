#pragma once

#include "weapons/hits/MeleeMechanism.h"

namespace Grimhollow {

class ChainSaw;

/// The chainsaw: a melee weapon whose cutting sound replaces the engine's idle hum while it cuts; let
/// go, it winds down for a second and then hums again, if it is still in hand.
class ChainSawMechanism : public MeleeMechanism {
public:
    static constexpr float WindDownSeconds = 1; ///< real seconds before the idle hum returns

    ChainSaw* chainSaw() const;
    void Fire() override;
    void CancelFiringRequest() override;

private:
    engine::Routine IdleAfterWindDown();
};

} // namespace Grimhollow
