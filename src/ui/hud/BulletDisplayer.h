#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UiText.h"

namespace Grimhollow {

class Gun;
class WeaponSelector;

/// The large readout of the weapon in hand, beside the shoot button: its name, the rounds loaded and
/// the reserve ("∞" for an unlimited weapon). A melee weapon, which fires no rounds, shows its name only.
class BulletDisplayer : public engine::Component {
public:
    engine::Ref<engine::UiText> gunNameText, loadedBulletsText, remainingAmmoText;
    engine::Ref<WeaponSelector> weaponSelector;

    void UpdateWeaponData();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateBulletText();
    engine::Ref<Gun> gun_;
    int loaded_ = -1, reserve_ = -1;
};

} // namespace Grimhollow
