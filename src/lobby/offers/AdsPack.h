#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UiText.h"

#include <string>

namespace Grimhollow {

/// A free gold or diamond amount paid by one rewarded video, inside the not-enough-currency popup.
/// Unlike the store's free offers it has no daily count and no wait.
class AdsPack : public engine::Component {
public:
    enum class EAdsPackType { Gold = 0, Diamond = 1 };
    EAdsPackType _adsPackType = EAdsPackType::Gold;
    engine::Ref<engine::UiText> txtFreeValue;
    engine::Signal<> OnCompleted, OnQuit, OnError;

    int FreeValue() const { return _freeValue; }
    void OnButtonGetFreeByAds();

protected:
    void OnEnabled() override;

private:
    std::string _adPlacement;
    int _freeValue = 0;
};

} // namespace Grimhollow
