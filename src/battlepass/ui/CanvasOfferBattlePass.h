#pragma once

#include "ui/manager/UiScreen.h"

namespace Grimhollow {

/// The lobby's offer of the premium pass: the plain pass, or the pass with a gift of tiers. Taking either
/// records it, so that neither the lobby nor the battle-pass window offers the pass again.
class CanvasOfferBattlePass : public UiScreen {
public:
    int tierGift = 10; ///< the tier the gift lifts a player below it to

    /// Grants the pass; with the gift, a player below `tierGift` first gains the tiers up to it. Plays the
    /// win cue. The one grant both offers of the pass share.
    static void Grant(bool withTierGift, int tierGift);

    void OnButtonUpgradeNormalBPClicked();
    void OnButtonUpgradeVipBPClicked();
    void OnButtonCloseClicked();
};

} // namespace Grimhollow
