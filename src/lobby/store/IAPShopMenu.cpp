/*
 * Shows the gold balance and pays out the no-ads pack and the gold bags. Both go through AddGold,
 * which changes the balance first and then starts AnimMoney. isRunningAnim stays set for
 * AnimSeconds and keeps new grants out until a timer routine or the close button clears it.
 */
#include "lobby/store/IAPShopMenu.h"

#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "framework/common/ProjectUtils.h"
#include "lobby/store/GoldBag.h"
#include "ui/BattleUiManager.h"
#include "ui/effects/UIPostEffectController.h"

namespace Grimhollow {

void IAPShopMenu::Show() {
    UiScreen::Show();
    curUserMoney = UserData::Gold().Value();
    if (userMoney) {
        userMoney->SetText(Tolvane::ProjectUtils::MoneyToString(curUserMoney));
    }
}

void IAPShopMenu::OnCloseButtonClicked() {
    // The timer that would clear the flag is stopped here, so the flag is cleared by hand;
    // otherwise the next visit would refuse grants.
    isRunningAnim = false;
    Stop(animFlag_);
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowShopFromSpecialShop();
    } else {
        Hide();
    }
}

// A second grant of the no-ads product would pay its gold again; the button is off by then, and the
// grant tests the flag itself as well.
void IAPShopMenu::ApplyPurchasedPack(const std::string& productId) {
    if (isRunningAnim || productId != NoAdsProductId() || UserData::AdRemoved().Value()) {
        return;
    }
    UserData::AdRemoved().SetValue(true);
    AddGold(NoAdsGold);
}

void IAPShopMenu::OnGoldBagClicked(const GoldBag& bag) {
    if (isRunningAnim) {
        return;
    }
    AddGold(bag.GoldAtCurrentLevel());
}

void IAPShopMenu::AddGold(int amount) {
    if (auto* resources = PlayerResourceManager::Instance()) {
        resources->IncreaseGold(amount, ResourceChangeSource::Iap);
    } else {
        UserData::Gold().SetValue(UserData::Gold().Value() + amount);
    }
    AnimMoney();
}

void IAPShopMenu::AnimMoney() {
    isRunningAnim = true;
    // An older timer must go first, or it would clear the flag before the new animation's time is
    // up.
    Stop(animFlag_);
    animFlag_ = Run(SetAnimFlag(false, AnimSeconds));
    auto* effects = UIPostEffectController::Instance();
    if (effects != nullptr && goldBox && goldAnimToUserMoney && userMoney) {
        // The gold is already added, so the effect gets the balance stored by Show.
        effects->AnimMoney(*goldBox, *goldAnimToUserMoney, *userMoney, curUserMoney);
    } else if (userMoney) {
        userMoney->SetText(Tolvane::ProjectUtils::MoneyToString(UserData::Gold().Value()));
    }
}

engine::Routine IAPShopMenu::SetAnimFlag(bool value, float timeToWait) {
    co_await engine::RealSeconds{timeToWait};
    isRunningAnim = value;
}

} // namespace Grimhollow
