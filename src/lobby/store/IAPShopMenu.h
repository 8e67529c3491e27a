#pragma once

#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"

#include <cstdint>
#include <string>

namespace Grimhollow {

class GoldBag;

/// The special shop, opened from the weapon shop: gold bags that follow the day and the removal of ads.
/// The game takes no payments: a pack is granted when its button is pressed. While the coins of a grant
/// fly, the pack buttons rest, so one press pays once.
class IAPShopMenu : public UiScreen {
public:
    /// The product whose grant removes ads: the application's identifier followed by ".noads".
    static constexpr const char* ApplicationIdentifier = "gh.grimhollow";
    static std::string NoAdsProductId() { return std::string(ApplicationIdentifier) + ".noads"; }
    static constexpr int NoAdsGold = 20000; ///< gold that comes with the removal of ads
    /// Real seconds the pack buttons rest after a grant, as long as the coins take to land.
    static constexpr float AnimSeconds = 2.5f;

    engine::Ref<engine::GameObject> goldBox, goldAnimToUserMoney;
    engine::Ref<engine::UiText> userMoney;
    std::int64_t curUserMoney = 0; ///< the gold when the shop opened; each count-up starts from it
    bool isRunningAnim = false;

    void Show() override;
    void OnCloseButtonClicked();
    /// Grants the product `productId`; only the no-ads product is sold here, once.
    void ApplyPurchasedPack(const std::string& productId);
    void OnGoldBagClicked(const GoldBag& bag);
    void AddGold(int amount);

private:
    void AnimMoney();
    engine::Routine SetAnimFlag(bool value, float timeToWait);
    engine::RoutineHandle animFlag_;
};

} // namespace Grimhollow
