#pragma once

#include "lobby/store/FreeOffer.h"
#include "ui/manager/UiScreen.h"

#include <vector>

namespace engine {
class Scrollbar;
}

namespace Grimhollow {

class ResourceMenu;

/// The store: a horizontally scrolling page whose first sections are the free gold and free diamonds
/// paid by a rewarded video, and whose other sections hold the packs. Each free offer is limited per day
/// and waits after each use; the labels, the countdowns and the buttons follow the saved state each frame,
/// and the buttons' handlers test it again, so neither the limit nor the wait can be got round.
class StoreMenu : public UiScreen {
public:
    enum class Currency { Gold, Diamond };

    engine::Ref<engine::Scrollbar> scrollbar; ///< the horizontal scroll position, 0 to 1
    std::vector<float> sectionPos;            ///< scrollbar value of each section
    FreeOffer freeGold, freeDiamond;
    engine::Ref<ResourceMenu> canvasResource;

    void Show() override;
    void Hide() override;
    /// Scrolls to section `index` in 0.2 s; an index outside the sections does nothing.
    void MoveToSection(int index);
    void OnButtonGetGoldByAds() { TakeFreeOffer(Currency::Gold); }
    void OnButtonGetDiamondByAds() { TakeFreeOffer(Currency::Diamond); }
    /// Books one use of the offer: the recharge wait starts and one of today's uses goes.
    static void ChargeAdsFree(Currency currency);
    /// The state of an offer by the saved data and the local time now.
    static FreeOffer::State StateOf(Currency currency);

protected:
    void OnUpdate() override { ShowFreeOffers(); }

private:
    void TakeFreeOffer(Currency currency);
    void ShowFreeOffers();
    engine::Routine SmoothScroll(float endPos, float duration);

    engine::RoutineHandle scrolling_;
};

} // namespace Grimhollow
