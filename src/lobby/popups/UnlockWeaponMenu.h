#pragma once

#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"

namespace Grimhollow {

class WeaponViewContainer;

/// Presents a gun that has just reached level 1: its turning model, its name and its kind.
class UnlockWeaponMenu : public UiScreen {
public:
    engine::Ref<WeaponViewContainer> weaponView;
    engine::Ref<engine::UiText> txtGunName, txtGunType;

    void Show(int unlockedWeaponId);
    void OnButtonCollectClicked() { Hide(); }
    /// Closes, with an interstitial first when the pacing allows it.
    void Hide() override;

private:
    void Close();
};

} // namespace Grimhollow
