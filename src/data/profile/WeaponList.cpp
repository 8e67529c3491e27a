/*
 * Holds the weapon levels of the profile and converts them to and from JSON. The sized constructor
 * lays out ids in order, which lets the setters reach an entry by position, while the getters
 * search by id. Loading takes entries in the order the JSON gives them, so the setters rely on
 * saved data keeping id order.
 */
#include "data/profile/WeaponList.h"

#include "data/UserData.h"
#include "data/profile/RecordJson.h"
#include "framework/context/TypeInfoDefine.h"

TOLVANE_DEFINE_RECORD_TYPE(WeaponList, "WeaponList")

WeaponList::WeaponList(int size) {
    for (int id = 1; id <= size; ++id) {
        weaponDatas.push_back({id, 0, false});
    }
}

WeaponData WeaponList::GetWeapon(int id) const {
    for (const WeaponData& weapon : weaponDatas) {
        if (weapon.id == id) {
            return weapon;
        }
    }
    // The id 0 in this empty entry tells a caller that nothing matched, since the sized
    // constructor hands out ids from 1.
    return {};
}

// Addressed by position, as the list's order promises; an id past the end (a weapon the list has not
// grown to yet) is ignored rather than written out of bounds.
WeaponData* WeaponList::At(int id) {
    if (id < 1 || id > static_cast<int>(weaponDatas.size())) {
        return nullptr;
    }
    return &weaponDatas[id - 1];
}

void WeaponList::SetWeaponLevel(int id, int level) {
    WeaponData* weapon = At(id);
    if (weapon == nullptr) {
        return;
    }
    // Stored before the callback runs, so a listener that reads this list already finds the weapon
    // owned.
    weapon->level = level;
    if (level == 1 && Grimhollow::UserData::OnWeaponUnlock) {
        Grimhollow::UserData::OnWeaponUnlock(id);
    }
}

std::optional<bool> WeaponList::IsTriedAdsGun(int id) const {
    if (id < 1) {
        return std::nullopt;
    }
    for (const WeaponData& weapon : weaponDatas) {
        if (weapon.id == id) {
            return weapon.hasTriedAdsBefore;
        }
    }
    return std::nullopt;
}

void WeaponList::SetWeaponTryAds(int id, bool hasTriedAdsBefore) {
    if (WeaponData* weapon = At(id)) {
        weapon->hasTriedAdsBefore = hasTriedAdsBefore;
    }
}

void WeaponList::Reset() {
    for (WeaponData& weapon : weaponDatas) {
        // Writes levels directly, so OnWeaponUnlock does not run for weapon 1, and the
        // hasTriedAdsBefore flags stay as they were.
        weapon.level = weapon.id == 1 ? 1 : 0;
    }
}

void to_json(nlohmann::ordered_json& json, const WeaponList& list) {
    json = nlohmann::ordered_json::object();
    auto& entries = json["weaponDatas"] = nlohmann::ordered_json::array();
    for (const WeaponData& weapon : list.weaponDatas) {
        entries.push_back(
            {{"id", weapon.id}, {"level", weapon.level}, {"hasTriedAdsBefore", weapon.hasTriedAdsBefore}});
    }
}

void from_json(const nlohmann::json& json, WeaponList& list) {
    // Cleared before the lookup, so JSON without the key yields an empty list, not the old one.
    list.weaponDatas.clear();
    auto entries = json.find("weaponDatas");
    if (entries == json.end()) {
        return;
    }
    for (const auto& entry : entries->get_ref<const nlohmann::json::array_t&>()) {
        WeaponData weapon;
        Grimhollow::detail::ReadMember(entry, "id", weapon.id);
        Grimhollow::detail::ReadMember(entry, "level", weapon.level);
        Grimhollow::detail::ReadMember(entry, "hasTriedAdsBefore", weapon.hasTriedAdsBefore);
        list.weaponDatas.push_back(weapon);
    }
}
