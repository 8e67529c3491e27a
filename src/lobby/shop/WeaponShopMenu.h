#pragma once

#include "lobby/shop/ShopPanel.h"
#include "ui/manager/UiScreen.h"

#include <functional>
#include <map>

namespace engine {
class CanvasGroup;
}

namespace Grimhollow {

class GunStatDisplay;
class ItemSelector;
class ResourceMenu;
class TabGroup;
class WeaponViewContainer;

enum class ShopMode { OpenFromShopButton = 0, OpenFromNextButton = 1 };

/// The weapon shop between the lobby (or a result screen) and the next battle: four weapon tabs of gun
/// cards, one detail panel the selected card fills, the watch-to-unlock guns, the one-battle trial by
/// rewarded video, and Play, which spends the battle's energy and starts the battle.
class WeaponShopMenu : public UiScreen {
public:
    static WeaponShopMenu* Instance() { return instance_.Get(); }

    ShopPanel panel;
    engine::Ref<AnimatedUIButton> btnWatchAds, playButton, backButton;
    engine::Ref<engine::UiText> txtWatchAds;
    engine::Ref<ResourceMenu> canvasResource;
    engine::Ref<ItemSelector> itemSelector;
    engine::Ref<WeaponViewContainer> weaponView;
    engine::Ref<engine::CanvasGroup> weaponInspectionObjects;
    engine::Ref<engine::RectTransform> weaponModelTexture;
    /// The Special (index 2) and Heavy (index 3) tabs' objects; tabs 0 and 1 are never locked.
    engine::Ref<engine::GameObject> specialTabLock, heavyTabLock;
    engine::Ref<AnimatedUIButton> specialTab, heavyTab;
    ShopMode shopMode = ShopMode::OpenFromShopButton;
    int currentGunId = 0;

    /// Raised by the detail panel's buttons; the card shown last holds each.
    std::function<void()> OnUnlockByGold, OnUnlockByDiamond, OnUnlockByAds, OnUpgrade, OnEquip;

    std::map<int, engine::Ref<GunStatDisplay>>& DictGunStats() { return dictGunStats; }
    void Show(ShopMode mode);
    void Show() override { Show(ShopMode::OpenFromShopButton); }
    void Hide() override;
    void UnlockGunTab();
    void OnCloseButtonClicked();
    void OnPlayButtonClicked();
    void StartGame();
    void OnSpecialButtonClicked();
    void OnButtonEnergyClick();
    void BindItemDisplayData(GunStatDisplay& item);
    void OnButtonUnlockByGoldClicked();
    void OnButtonUnlockByDiamondClicked();
    void OnUpgradeButtonClicked() { Raise(OnUpgrade); }
    void OnEquipButtonClicked();
    void OnButtonUnlockByWatchAdsClicked();
    void ShowAdsGun();
    void HideAdsGun();
    void OnBtnTryNowClicked();
    void OnBtnClaimClicked();
    void OpenWeaponInspectionMode();
    void CloseWeaponInspectionMode();

protected:
    void OnCreated() override;

private:
    static void Raise(const std::function<void()>& callback) {
        if (callback) {
            callback();
        }
    }
    engine::Routine GotoBattle();
    engine::Routine SelectEquippedGun();
    engine::Routine CrossFade(float alpha, float duration);
    engine::Routine MoveWeaponTexture(glm::vec2 endPos, float duration);
    void SetInspection(bool open);
    GunStatDisplay* CardOf(int gunId);

    std::map<int, engine::Ref<GunStatDisplay>> dictGunStats;
    engine::RoutineHandle pendingStart_;
    glm::vec2 originalTexturePos{0};
    static inline engine::Ref<WeaponShopMenu> instance_;
    friend class GunStatDisplay;
};

} // namespace Grimhollow
