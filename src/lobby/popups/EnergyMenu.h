#pragma once

#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"

namespace Grimhollow {

class AdsChecker;

/// Refills energy: a pack paid with diamonds, and a free pack after a rewarded video, a few a day. A
/// player whose ads are removed takes the free pack without a video, within the same daily limit.
class EnergyMenu : public UiScreen {
public:
    engine::Ref<AdsChecker> adsButton;
    engine::Ref<engine::UiText> txtEnergyValue1, txtEnergyPrice, txtEnergyValue2, txtAdsLeft;

    void Show() override;
    void Hide() override;
    void OnButtonBuyEnergy();
    void OnButtonGetEnergyByAds();

private:
    void GrantFreePack();
};

} // namespace Grimhollow
