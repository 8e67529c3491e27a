#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Toggle;
class UiImage;
class UiText;
} // namespace engine

namespace Grimhollow {

class Gun;
class GunSpec;
class WeaponSelector;

/// One weapon slot of the HUD: shows the bound weapon's bullet counts, a lock for a locked weapon and a
/// dimmed look for an empty one, and switches to the weapon when turned on. The gun list binds it.
class GunToggle : public engine::Component {
public:
    /// Opacity of an empty weapon's picture and counts, as a share of their normal opacity.
    static constexpr float OutOfAmmoAlpha = 0.3f;
    /// A warning grows to this scale while it flies up, in FlyUpSeconds, and is gone WarningSeconds after
    /// the tap.
    static constexpr float WarningScale = 1.5f;
    static constexpr float FlyUpSeconds = 0.25f;
    static constexpr float WarningSeconds = 1;

    engine::Ref<engine::Toggle> gunToggle;
    engine::Ref<engine::UiImage> gunAvatarImage, lockIcon;
    /// Shown instead of the reserve for an unlimited weapon.
    engine::Ref<engine::Graphic> infinityLabel;
    engine::Ref<engine::GameObject> outOfAmmoGroup;
    engine::Ref<engine::CanvasGroup> bulletPanel;
    engine::Ref<engine::UiText> bulletInClipText, slash, remainingAmmoText;
    /// The warnings that fly up from the lock icon: the weapon is empty, or is unlocked in the shop.
    engine::Ref<engine::UiText> outOfAmmoText, unlockInShopText;
    /// Where a warning flies to.
    engine::Ref<engine::RectTransform> outOfAmmoTextPosition;
    float gunAvatarAlpha = 1, bulletPanelAlpha = 1;
    /// The box, in reference units, that a weapon's picture is fitted into, keeping its shape.
    glm::vec2 pictureBox{96, 40};
    /// The counts' colour on the selected slot's label and on the others'.
    glm::vec4 selectedTextColour{0, 0, 0, 1}, textColour{1, 1, 1, 1};
    /// Rack index of the bound weapon.
    int gunIndex = 0;
    engine::Ref<Gun> gun;
    /// Switches to this slot in the current wave; the main weapon counts the one it starts with.
    int amountChangedGun = 0;

    bool isOutOfBullet() const;
    std::string GunName() const;
    /// Loaded plus reserve, or "∞" for an unlimited weapon.
    std::string TotalBullet() const;

    /// Binds the slot to `gunData`, dropping whatever it followed before.
    void Init(Gun& gunData);
    void UpdateBullet();
    void UpdateGunLock();
    /// The slot is on exactly while its weapon is the one in hand.
    void OnSelectedGun();
    void OnValueChanged(bool newValue);
    /// Counts dark on the lit (selected) slot, light on the others.
    void SetLabel(bool flag);
    void OnLockedButtonClicked();
    void OnOutOfAmmoButtonClicked();
    /// Shows `textObject` growing on its way from the lock icon up to its place, and hides it a second
    /// after; a second call restarts it.
    void FlyUpLockWarning(engine::UiText& textObject);
    void ResetAmountChangedGunForBot();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    WeaponSelector* Rack() const;
    void Unbind();
    /// The picture of the bound weapon, whatever its lock or ammunition.
    void ShowPicture();

    engine::CompositeDisposable binding_;
    engine::Ref<GunSpec> boundSpec_;
    std::uint64_t specConnection_ = 0;
    std::uint64_t toggleConnection_ = 0;
};

} // namespace Grimhollow
