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

std::string WeaponName(int gunId) {
    // Read once: the shop asks for every card when it is built.
    static const auto rack = ReadWeaponRack(FirstPersonRig::RackResource);
    if (!rack) {
        return {};
    }
    for (const WeaponEntry& entry : *rack) {
        const std::string& model = entry.armsModel;
        if (entry.gunId == gunId && model.starts_with(ArmsPrefix) && model.ends_with(ModelSuffix)) {
            return model.substr(ArmsPrefix.size(), model.size() - ArmsPrefix.size() - ModelSuffix.size());
        }
    }
    engine::Log::Warning("No weapon model for gun {}: it is not in {}", gunId, FirstPersonRig::RackResource);
    return {};
}

} // namespace

engine::Sprite WeaponPicture(int gunId) {
    engine::Sprite sprite;
    std::string weapon = WeaponName(gunId);
    if (!weapon.empty()) {
        if (auto image = engine::Resources::Load<engine::Image>(weapon + "_picture.png")) {
            sprite.image = engine::Ref<engine::Image>(image.get());
        }
    }
    return sprite;
}

std::string WeaponModelFile(int gunId) {
    std::string weapon = WeaponName(gunId);
    return weapon.empty() ? weapon : weapon + std::string(ModelSuffix);
}

} // namespace content
