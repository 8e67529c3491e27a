#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

namespace Grimhollow {

class Gun;

/// One weapon slot of the HUD: the kind's picture, the loaded and reserve rounds of the weapon equipped
/// in the slot (or an infinity sign), a lock for a weapon not yet owned, and a dimmed look with an empty
/// notice when the weapon has no rounds left. The toggle is usable exactly while the weapon is.
class GunToggle : public engine::Component {
public:
    /// Opacity of an empty weapon's picture and counts, against 1 for a usable one.
    static constexpr float OutOfAmmoAlpha = 0.3f;

    int slot = 0; ///< 0 main, 1 melee, 2 special, 3 heavy
    engine::Ref<engine::Toggle> gunToggle;
    engine::Ref<engine::UiImage> gunAvatarImage;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> outOfAmmoGroup;
    engine::Ref<engine::UiText> bulletText;

    /// The weapon bound now; none while the rack lacks the slot's weapon.
    Gun* gun() const { return gun_.Get(); }
    bool isOutOfBullet() const;
    /// "∞" for an unlimited weapon, else the loaded plus reserve rounds.
    std::string TotalBullet() const;
    /// Re-reads the weapon: counts, lock, dimming and whether the toggle may be used.
    void UpdateGunLock();

    /// What the slot shows of its weapon; redrawn only when it changes.
    struct Shown {
        int loaded = -1, reserve = -1;
        bool locked = false, empty = false, unlimited = false, melee = false;
        bool operator==(const Shown&) const = default;
    };

protected:
    void OnUpdate() override;

private:
    Shown Read() const;
    void Show(const Shown& state);

    engine::Ref<Gun> gun_;
    Shown shown_;
    bool drawn_ = false;
};

} // namespace Grimhollow
