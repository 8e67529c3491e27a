#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// Binds the HUD's four slots to the equipped weapons. Only what the weapons read is declared so far.
class GunList : public engine::Component {
public:
    /// The slots are bound: the rack may raise its weapon.
    static inline bool isReady = false;

    /// The rack index of the main slot's weapon.
    int GunDefaultIndex() const;
    /// The last rack index holding weapon `gunId`, 0 when none does.
    int GetWeaponSelectorIndexFromId(int gunId) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace Grimhollow
