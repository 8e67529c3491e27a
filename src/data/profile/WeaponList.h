#pragma once

#include "data/profile/WeaponData.h"
#include "framework/context/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

/// The saved level of every weapon (profile key "WeaponList"). Entries are in id order without gaps, so
/// the weapon with id k sits at position k - 1; writers rely on that and readers search by id. None of
/// the writers publishes the change: callers raise the profile value.
class WeaponList {
public:
    std::vector<WeaponData> weaponDatas;

    WeaponList() = default;
    /// `size` entries with ids 1 to `size`, all locked and never tried.
    explicit WeaponList(int size);

    /// The entry with that id, or an all-zero entry.
    WeaponData GetWeapon(int id) const;
    /// Ids outside the list are ignored. Setting level 1 announces the unlock through the profile.
    void SetWeaponLevel(int id, int level);
    std::optional<bool> IsTriedAdsGun(int id) const;
    void SetWeaponTryAds(int id, bool hasTriedAdsBefore);
    /// Every weapon locked except the first.
    void Reset();

private:
    WeaponData* At(int id);
};

void to_json(nlohmann::ordered_json& json, const WeaponList& list);
void from_json(const nlohmann::json& json, WeaponList& list);

TOLVANE_DECLARE_TYPE(WeaponList)
