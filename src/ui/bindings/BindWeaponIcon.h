#pragma once

#include "data/weapons/GunType.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"

namespace engine {
class UiImage;
}

namespace Grimhollow {

class Gun;
class WeaponSelector;

/// Shows the picture of the gun equipped in one loadout slot and follows the saved choice.
class BindWeaponIcon : public engine::Component {
public:
    static BindWeaponIcon* Instance() { return instance_.Get(); }

    engine::Ref<engine::UiImage> weaponAvatar;
    GunType type = GunType::Main;

    /// Shows the saved gun of `type`'s slot; no other type shows anything.
    void BindIcon();
    void SetWeaponAvatar(int id);
    /// The last gun of the player's rack with that id; the first gun when none has it (null without a rack).
    static Gun* GetGunFromId(int gunId);
    /// The picture of that gun; empty when it has none.
    static engine::Sprite LoadAvatarFromId(int id);
    static WeaponSelector* weaponSelector();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    engine::CompositeDisposable disposables_;
    static inline engine::Ref<BindWeaponIcon> instance_;
};

} // namespace Grimhollow
