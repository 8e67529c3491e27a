/*
 * Turns a gun id or a rack entry into the file names of its picture and model, all built on one
 * weapon name cut from the entry's arms model. Lookups by id search a rack that is read on first
 * use and then kept, while a lookup by entry needs no rack. An empty name passes through as an
 * empty file name, so no bare suffix is ever returned.
 */
#include "content/weapons/WeaponPictures.h"

#include "content/weapons/FirstPersonRig.h"
#include "content/weapons/WeaponRackData.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Log.h"

#include <string>

namespace content {

namespace {
constexpr std::string_view ArmsPrefix = "fp_arms_";
constexpr std::string_view ModelSuffix = ".glb";

std::string WeaponName(const WeaponEntry& entry) {
    const std::string& model = entry.armsModel;
    if (!model.starts_with(ArmsPrefix) || !model.ends_with(ModelSuffix)) {
        return {};
    }
    // "fp_arms_shotgun.glb" has 19 characters: less 8 for the prefix and 4 for the suffix, the 7
    // of "shotgun" remain.
    return model.substr(ArmsPrefix.size(), model.size() - ArmsPrefix.size() - ModelSuffix.size());
}

std::string WeaponName(int gunId) {
    // Read once: the shop asks for every card when it is built.
    static const auto rack = ReadWeaponRack(FirstPersonRig::RackResource);
    // The static keeps a failed read too, so later calls come back empty without trying the file
    // again.
    if (!rack) {
        return {};
    }
    for (const WeaponEntry& entry : *rack) {
        if (std::string name = WeaponName(entry); entry.gunId == gunId && !name.empty()) {
            return name;
        }
    }
    engine::Log::Warning("No weapon model for gun {}: it is not in {}", gunId, FirstPersonRig::RackResource);
    return {};
}

std::string PictureFile(const std::string& weapon) {
    return weapon.empty() ? weapon : weapon + "_picture.png";
}

} // namespace

engine::Sprite WeaponPicture(int gunId) {
    engine::Sprite sprite;
    std::string file = PictureFile(WeaponName(gunId));
    if (!file.empty()) {
        if (auto image = engine::Resources::Load<engine::Image>(file)) {
            sprite.image = engine::Ref<engine::Image>(image.get());
        }
    }
    return sprite;
}

std::string WeaponPictureFile(const WeaponEntry& entry) {
    return PictureFile(WeaponName(entry));
}

std::string WeaponModelFile(int gunId) {
    std::string weapon = WeaponName(gunId);
    return weapon.empty() ? weapon : weapon + std::string(ModelSuffix);
}

} // namespace content
