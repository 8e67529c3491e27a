#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

#include <string>
#include <vector>

namespace Grimhollow {

enum class PackageType { Offer = 0, Gold = 1, Diamond = 2, Heal = 3 };
enum class BattlePassRewardType { Gold = 0, Diamond = 1, Gun = 2, Heal = 3 };

/// One content entry of a pack: an amount, or a gun id for a gun.
struct PackageValue {
    BattlePassRewardType type = BattlePassRewardType::Gold;
    int value = 0;
    std::string icon; ///< a picture under "Images/"
};

/// A pack of the store or of an offer popup. It knows only its row id; at start it reads its row, lists
/// its contents and shows them. Taking it grants the contents at once, as the game sells nothing for
/// money, and records the pack as owned.
class StorePackages : public engine::Component {
public:
    std::string packageId;
    PackageType packageType = PackageType::Gold;
    std::string packageName, priceDisplay;
    int price = 0;
    std::vector<PackageValue> packageValuesList;
    engine::Ref<engine::UiText> textPrice, textValue, textMostPopular;
    engine::Ref<engine::UiImage> imageIcon;
    /// The bundle's own labels, for offer packs.
    engine::Ref<engine::UiText> textGoldValue, textHealValue, textGunName;
    bool isMostPopular = false, isBestValue = false;
    /// True on packs outside the store screen: a grant tells their popup to close.
    bool raisesPurchaseSucceed = false;
    engine::Signal<> OnPurchaseSucceed;

    bool IsInitialized() const { return initialized_; }
    /// The amount of the pack's own currency (gold or diamonds); 0 for other packs.
    int GetValue() const;
    int GetDiamondValue() const;
    void CollectPackage();
    /// Reads the row and fills the labels; the start does it, and a builder may do it sooner.
    void Init();

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void ShowPrice();
    void ShowBadge();
    std::uint64_t languageHook_ = 0;
    bool initialized_ = false;
};

} // namespace Grimhollow
