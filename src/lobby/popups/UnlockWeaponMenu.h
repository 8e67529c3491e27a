#pragma once

#include "engine/widgets/UiText.h"

#include "ui/manager/UiScreen.h"
#include <cstdint>
#include <string>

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

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Close();
    void ShowName();

    /// The name and slot keys: both are drawn again when the language changes (or the texts arrive late).
    std::string gunNameKey, gunType;
    std::uint64_t languageHook_ = 0;
};

} // namespace Grimhollow
