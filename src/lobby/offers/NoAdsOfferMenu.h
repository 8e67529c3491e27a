#pragma once

#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"

#include <cstdint>
#include <functional>

namespace Grimhollow {

/// Offers the removal of ads, then runs the step its opener handed over. Taking the offer sets the
/// no-ads flag only: it adds no gold. The flag lets the multiplied reward and the energy refill be
/// taken without a video; interstitials and banners still show.
class NoAdsOfferMenu : public UiScreen {
public:
    static NoAdsOfferMenu* Instance() { return instance_.Get(); }

    engine::Ref<engine::UiText> userMoney;
    std::int64_t curUserMoney = 0;
    bool isRunningAnim = false;
    /// Real seconds the popup stays after the offer was taken, so the player sees it done.
    float closeDelay = 2.5f;

    void Show(std::function<void()> nextStep);
    void Show() override { Show({}); }
    void OnCloseButtonClicked();
    void OnTakeOfferClicked();

protected:
    void OnCreated() override { instance_ = engine::Ref<NoAdsOfferMenu>(this); }

private:
    engine::Routine CloseAfterDelay();
    std::function<void()> nextStep_;
    static inline engine::Ref<NoAdsOfferMenu> instance_;
};

} // namespace Grimhollow
