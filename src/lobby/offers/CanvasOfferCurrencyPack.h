#pragma once

#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"

#include <array>
#include <cstdint>

namespace Grimhollow {

class AdsPack;
class StorePackages;

/// Opens when gold or diamonds fall short of a price. Of its free pack and five packs in rising
/// amounts it shows the one or two that cover the shortfall; a reward, a failed video or a grant closes it.
class CanvasOfferCurrencyPack : public UiScreen {
public:
    enum class EPackageOfferType { Gold = 0, Diamond = 1 };

    engine::Ref<engine::UiText> _txtTitle;
    engine::Ref<AdsPack> _package_0;
    std::array<engine::Ref<StorePackages>, 5> packages; ///< packs 1 to 5, in rising amounts

    void Show(std::int64_t valueRequired, EPackageOfferType offerType);
    void Close();
    /// Which packs cover a shortfall: the free pack is index 0, packs 1 to 5 their own numbers.
    static std::array<bool, 6> Choose(std::int64_t shortfall, int freeValue,
                                      const std::array<int, 5>& amounts);

protected:
    void OnCreated() override;

private:
    engine::Routine WaitForPackageList(std::int64_t valueRequired, EPackageOfferType offerType);
    engine::RoutineHandle waiting_;
};

/// Presents one offer bundle (gold, heal kits and a gun); a "later" button pops in after a delay.
class CanvasOfferPack : public UiScreen {
public:
    engine::Ref<StorePackages> offer;
    engine::Ref<engine::GameObject> _laterBtn;
    float _delayLaterBtn = 1.5f; ///< seconds before "later" shows; longer reads as pushy

    void Show() override;
    void Close() { UiScreen::Hide(); }

protected:
    void OnCreated() override;

private:
    engine::Routine ShowLaterButton();
};

} // namespace Grimhollow
