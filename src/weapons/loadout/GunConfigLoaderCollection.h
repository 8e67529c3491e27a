#pragma once

#include "framework/singletons/GlobalReference.h"

#include <vector>

namespace Grimhollow {

class GunConfigLoader;
class GunSpec;
class WeaponSelector;

/// One loader per rack weapon, made on the first frame, sorted by weapon id: the loader of weapon k
/// sits at index k - 1.
class GunConfigLoaderCollection : public Tolvane::GlobalReference<GunConfigLoaderCollection> {
public:
    engine::Ref<WeaponSelector> weaponSelector;
    std::vector<engine::Ref<GunConfigLoader>> configLoaders;

    /// The collection exists and has made its loaders.
    static bool IsReady();
    /// Null for an index outside the loaders.
    GunConfigLoader* operator[](int index) const;
    GunSpec* FindGunSpec(int gunId) const;

protected:
    void OnStart() override;

private:
    /// A saved list shorter than the rack grows to it, keeping what it had.
    void GrowWeaponList() const;
    bool built_ = false;
};

} // namespace Grimhollow
