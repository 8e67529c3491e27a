/*
 * Creates a loader object for each rack gun, fills its references and loads its configuration at
 * once, then sorts the loaders and reports ready. The saved weapon list is brought up to rack size
 * before a loader reads it.
 */
#include "weapons/loadout/GunConfigLoaderCollection.h"

#include "data/UserData.h"
#include "data/profile/WeaponList.h"
#include "data/weapons/GunSpec.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/GunConfigLoader.h"
#include "weapons/loadout/WeaponSelector.h"

#include <algorithm>
#include <memory>

namespace Grimhollow {

bool GunConfigLoaderCollection::IsReady() {
    auto* collection = Instance();
    return collection != nullptr && collection->built_;
}

// Counts by sorted position, not by weapon id; FindGunSpec searches by id and so does not depend
// on the ids being without gaps.
GunConfigLoader* GunConfigLoaderCollection::operator[](int index) const {
    return index >= 0 && index < int(configLoaders.size()) ? configLoaders[std::size_t(index)].Get()
                                                           : nullptr;
}

GunSpec* GunConfigLoaderCollection::FindGunSpec(int gunId) const {
    for (const auto& loader : configLoaders) {
        if (loader && loader->gunId == gunId) {
            return loader->gunSpec.Get();
        }
    }
    return nullptr;
}

void GunConfigLoaderCollection::GrowWeaponList() const {
    auto saved = UserData::WeaponList().Value();
    int rackSize = int(weaponSelector->guns.size());
    if (saved && int(saved->weaponDatas.size()) >= rackSize) {
        return;
    }
    // A fresh list is filled and then published, leaving the old one untouched. With 5 saved and a
    // rack of 8, entries 0 to 4 are copied and 5 to 7 keep their defaults.
    auto grown = std::make_shared<WeaponList>(rackSize);
    if (saved) {
        for (std::size_t i = 0; i < saved->weaponDatas.size() && i < grown->weaponDatas.size(); ++i) {
            grown->weaponDatas[i] = saved->weaponDatas[i];
        }
    }
    UserData::WeaponList().SetAndRaise(grown);
}

void GunConfigLoaderCollection::OnStart() {
    configLoaders.clear();
    for (auto& gun : weaponSelector->guns) {
        GrowWeaponList();
        auto& object = engine::GameObject::Create("GunConfigLoader", transform());
        auto& loader = object.AddComponent<GunConfigLoader>();
        loader.gunSpec = gun->spec;
        loader.gunUpgrader = gun->gameObject().GetComponent<GunUpgrader>();
        loader.gunId = gun->spec->gunId;
        // Called directly rather than left to the loader's OnStart, so the spec has its level and
        // statistics before built_ is set.
        loader.LoadConfigs();
        configLoaders.emplace_back(loader);
    }
    std::sort(configLoaders.begin(), configLoaders.end(),
              [](const auto& a, const auto& b) { return a->gunId < b->gunId; });
    built_ = true;
}

} // namespace Grimhollow
