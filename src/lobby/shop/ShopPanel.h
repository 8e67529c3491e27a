#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiText.h"
#include "ui/widgets/AnimatedUIButton.h"

namespace Grimhollow {

/// The weapon shop's one detail panel, which the selected gun card fills.
struct ShopPanel {
    /// A stat's row and its pair of fills: what the gun has now, and what the next level brings.
    struct Bar {
        engine::Ref<engine::GameObject> row;
        engine::Ref<engine::RectTransform> currentFill, upgradeFill;
        engine::Ref<engine::UiText> bonus;
    };

    engine::Ref<engine::UiText> unlockLabelText, unlockGoldPriceText, unlockDiamondPriceText;
    engine::Ref<engine::UiText> upgradeLabelText, upgradePriceText, gunNameText, gunLevelText, txtDesc;
    engine::Ref<engine::UiText> damageText, fireRateText, clipSizeText, reloadText, ammoText;
    engine::Ref<engine::GameObject> iconLockUnlock, iconLockUpgrade;
    engine::Ref<AnimatedUIButton> upgradeButton, unlockByGoldButton, unlockByDiamondButton, maxButton;
    engine::Ref<AnimatedUIButton> equipButton, btnClaim, btnTryAds;
    engine::Ref<engine::GameObject> hasEquippedButton, infinityLabel, maxText;
    engine::Ref<engine::GameObject> unlockPanel, upgradePanel, tryAdsPanel, claimPanel;
    Bar damage, ammo, clipSize, fireRate, reload;
};

} // namespace Grimhollow
