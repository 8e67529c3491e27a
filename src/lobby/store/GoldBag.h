#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UiText.h"

namespace Tolvane {
struct BattleWaveConfigData;
}

namespace Grimhollow {

/// A bag of gold in the special shop; it holds a multiple of the current day's base amount, so it grows
/// with the player's progress.
class GoldBag : public engine::Component {
public:
    engine::Ref<engine::UiText> descriptionText;
    int goldMultiplier = 1; ///< times the day's base; a larger bag is a larger multiple

    /// The wave row of the current day, or null when the table lacks it.
    static const Tolvane::BattleWaveConfigData* currentWaveConfig();
    int GoldAtCurrentLevel() const;
    int GoldInThousand() const { return GoldAtCurrentLevel() / 1000; }

protected:
    void OnEnabled() override;
};

} // namespace Grimhollow
