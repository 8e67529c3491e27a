/*
 * Holds which way the weapon shop sells; the enum's numbers are what the tuning file and the
 * remote key carry, so renumbering them changes the meaning of stored values.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace Grimhollow::Config {

/// How the weapon shop sells guns.
enum class WeaponStoreType { GoldDiamondStore = 0, AdsStore = 1 };

struct WeaponStoreConfigSO {
    WeaponStoreType weaponStoreType = WeaponStoreType::GoldDiamondStore;
    // Reaches weaponStoreType only through ImportJSON; Clear leaves it as it is.
    int type = 0; ///< authoring scratch value

    static std::shared_ptr<WeaponStoreConfigSO> Builtin();

    void Clear() { weaponStoreType = WeaponStoreType::GoldDiamondStore; }
    void ImportJSON() { weaponStoreType = static_cast<WeaponStoreType>(type); }
    void Overwrite(const nlohmann::json& text);
};

} // namespace Grimhollow::Config
