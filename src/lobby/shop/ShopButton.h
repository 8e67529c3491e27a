#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace Grimhollow {

class GunUpgrader;

/// The badge on the lobby's way into the weapon shop: lit while a gun in the loadout can be upgraded and
/// the player has the gold for it, so the player knows the shop has something to do.
class ShopButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> notificationIcon;

    /// The main, melee, special and heavy slot in turn, stopping at the first that can be upgraded.
    bool HasUpgradableGun();
    /// The gun's next level is open (not waiting for its day, not the last) and its price is covered.
    bool CanUpgrade(int gunId);

protected:
    void OnUpdate() override;

private:
    /// One upgrader a gun: a view of the saved level, made once rather than searched for each frame.
    std::map<int, engine::Ref<GunUpgrader>> upgraders_;
};

} // namespace Grimhollow
