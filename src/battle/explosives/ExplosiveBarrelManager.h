#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Tolvane {
struct BattleWaveConfigData;
struct EndlessWaveConfigData;
} // namespace Tolvane

namespace Grimhollow {

class ExplosiveBarrel;

/// Decides which of a place's barrels stand in the wave: the row's seed shuffles them and the first
/// `TotalBarel` stay in play under this object; the rest are parked, out of sight and out of reach,
/// under the inactive `Unused`. The choice is made once a scene load.
class ExplosiveBarrelManager : public engine::Component {
public:
    engine::Ref<engine::Transform> Unused;
    std::vector<engine::Ref<ExplosiveBarrel>> barrels;

    /// The wave loader's current rows; null without a loader.
    const Tolvane::BattleWaveConfigData* waveConfig() const;
    const Tolvane::EndlessWaveConfigData* goldrushWaveConfig() const;

    /// Puts the first `total` barrels of the order `seed` gives in play and parks the others.
    void Choose(int seed, int total);

protected:
    void OnStart() override;
};

} // namespace Grimhollow
