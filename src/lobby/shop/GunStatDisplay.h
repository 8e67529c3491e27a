#pragma once

#include "data/tables/GunUpgradeConfig.h"
#include "data/weapons/GunType.h"
#include "data/weapons/GunUpgradeState.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"

#include <functional>

namespace Grimhollow {

class GunUpgrader;
class ItemSelector;
class WeaponShopMenu;
class WeaponViewContainer;

/// One gun card of the weapon shop. When it is the selected card it fills the shop's detail panel and
/// carries out the gun's unlock (gold, diamonds or rewarded videos), its upgrade and its equip. It also
/// records the slot's previous gun, so that a one-battle trial can give the loadout back.
class GunStatDisplay : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::UiImage> gunAvatar;
    engine::Ref<engine::GameObject> ownedLabel, equippedLabel;
    int gunIndex = 0; ///< the card's gun id; 0 marks a card that never binds
    engine::Ref<WeaponShopMenu> weaponShopMenu;
    engine::Ref<ItemSelector> itemSelector;
    engine::Ref<WeaponViewContainer> weaponViewContainer;
    engine::Ref<GunUpgrader> gunUpgrader;
    std::function<void(int)> OnSelected;
    /// Reference units of a full stat bar.
    float maxWidth = 344;
    glm::vec4 animColor{73 / 255.f, 220 / 255.f, 42 / 255.f, 1};

    bool IsReady() const { return static_cast<bool>(gunUpgrader); }
    int GunId() const { return gunID; }
    GunType Type() const { return gunType; }
    void Init();
    void ShowGunStat();
    bool IsEquipped() const;
    bool IsOwned() const;
    bool IsAdsGun() const;

    void OnUnlockByGold() { UnlockByCurrency(true); }
    void OnUnlockByDiamond() { UnlockByCurrency(false); }
    void OnUnlockByAds();
    void OnUpgradeButtonClicked();
    void OnEquipButtonClicked();

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDestroyed() override { disposables.Clear(); }

private:
    void UnlockByCurrency(bool gold);
    void ToggleItem();
    void SubscribeAllEvent();
    void ShowCurrentLevelInfo();
    void UpdateGunStatsBar();
    void ShowUpgradeInfo();
    void ShowUnlockAndUpgrade(GunUpgradeState state);
    void ShowUnlock(GunUpgradeState state);
    void ShowUpgrade(GunUpgradeState state);
    void ShowEquipButton();
    void CheckParamChanged();
    void RecordPreviousLoadout();
    void FinishUpgrade();
    /// A gun just became the player's: its cues, then it goes into its slot.
    void Unlocked();

    GunType gunType = GunType::None;
    int gunID = 0;
    Tolvane::GunUpgradeConfigData oldGunUpgradeData;
    glm::vec4 cacheTextColor{1};
    engine::CompositeDisposable disposables;
};

} // namespace Grimhollow
