#pragma once

#include "data/tables/GunUpgradeConfig.h"
#include "data/weapons/GunUpgradeState.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Grimhollow {

/// A weapon's upgrade ladder and its saved level. Row k of `Upgrades` is level k + 1; the level itself
/// lives in the saved weapon list and is read anew each time.
class GunUpgrader : public engine::Component {
public:
    int GunId = 0;
    std::vector<Tolvane::GunUpgradeConfigData> Upgrades;
    /// Invoked after every level bought here; the loader re-applies the statistics.
    std::function<void()> gunUpgraded;

    /// The saved level, kept within the ladder: a save from a build with more levels reads as the top.
    int GunLevel() const;
    /// Saves and announces a changed level; an equal one changes nothing.
    void GunLevel(int level);
    bool IsUnlocked() const { return GunLevel() > 0; }
    int NextGunLevel() const;
    Tolvane::GunUpgradeConfigData OriginalConfig() const { return Row(1); }
    /// A locked weapon shows and fights with level 1's statistics.
    Tolvane::GunUpgradeConfigData CurrentUpgradeConfig() const { return Row(GunLevel()); }
    Tolvane::GunUpgradeConfigData NextUpgradeConfig() const { return Row(NextGunLevel()); }

    bool UpgradeByGold();
    bool UpgradeByDiamond();
    /// One level up with no price: the shop unlocks a weapon with it after a rewarded video.
    void UpgradeByAds();
    GunUpgradeState CheckUpgradeState() const;

private:
    /// The row of a level, level 1's for 0 and an empty row for a weapon without rows.
    Tolvane::GunUpgradeConfigData Row(int level) const;
    void LevelUp();
};

} // namespace Grimhollow
