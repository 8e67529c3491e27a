/*
 * Shows the gold balance, sets the ads-removed flag when the offer is taken, and leaves through
 * one close path, by button or after a delay.
 */
#include "lobby/offers/NoAdsOfferMenu.h"

#include "data/UserData.h"
#include "framework/common/ProjectUtils.h"

namespace Grimhollow {

void NoAdsOfferMenu::Show(std::function<void()> nextStep) {
    nextStep_ = std::move(nextStep);
    isRunningAnim = false;
    UiScreen::Show();
    curUserMoney = UserData::Gold().Value();
    if (userMoney) {
        userMoney->SetText(Tolvane::ProjectUtils::MoneyToString(curUserMoney));
    }
}

void NoAdsOfferMenu::OnCloseButtonClicked() {
    UiScreen::Hide();
    // The stored step is emptied before it is called: a second close runs nothing, and a step that
    // opens this menu again can store its successor.
    if (auto next = std::move(nextStep_)) {
        nextStep_ = {};
        next();
    }
}

void NoAdsOfferMenu::OnTakeOfferClicked() {
    if (isRunningAnim || UserData::AdRemoved().Value()) {
        return;
    }
    UserData::AdRemoved().SetValue(true);
    isRunningAnim = true;
    Run(CloseAfterDelay());
}

engine::Routine NoAdsOfferMenu::CloseAfterDelay() {
    co_await engine::RealSeconds{closeDelay};
    isRunningAnim = false;
    OnCloseButtonClicked();
}

} // namespace Grimhollow
