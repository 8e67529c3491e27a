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
} // namespace

engine::Sprite WeaponPicture(int gunId) {
    engine::Sprite sprite;
    // Read once: the shop asks for every card when it is built.
    static const auto rack = ReadWeaponRack(FirstPersonRig::RackResource);
    if (!rack) {
        return sprite;
    }
    for (const WeaponEntry& entry : *rack) {
        const std::string& model = entry.armsModel;
        if (entry.gunId != gunId || !model.starts_with(ArmsPrefix) || !model.ends_with(ModelSuffix)) {
            continue;
        }
        std::string weapon =
            model.substr(ArmsPrefix.size(), model.size() - ArmsPrefix.size() - ModelSuffix.size());
        if (auto image = engine::Resources::Load<engine::Image>(weapon + "_picture.png")) {
            sprite.image = engine::Ref<engine::Image>(image.get());
        }
        return sprite;
    }
    engine::Log::Warning("No picture for gun {}: it is not in {}", gunId, FirstPersonRig::RackResource);
    return sprite;
}

} // namespace content
