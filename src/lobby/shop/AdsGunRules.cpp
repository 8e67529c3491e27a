/*
 * Answers questions about ad guns and the banner from the remote configuration manager. Without a
 * manager the yes-or-no answers are false and the video count is empty.
 */
#include "lobby/shop/AdsGunRules.h"

#include "services/remote/FirebaseRemoteConfigManager.h"

#include <nlohmann/json.hpp>

namespace Grimhollow::AdsGunRules {

namespace {

const Tolvane::FirebaseRemoteConfigManager* Manager() {
    return Tolvane::FirebaseRemoteConfigManager::Instance();
}

} // namespace

bool IsAdsStore() {
    return Manager() != nullptr && Manager()->StoreType() == 1;
}

bool IsAdsGun(int gunId) {
    if (Manager() == nullptr) {
        return false;
    }
    const auto& config = Manager()->AdsGunConfig();
    // The configuration is const, and indexing const JSON by an absent key is not allowed, so both
    // levels are tested first.
    if (!config.contains("data") || !config["data"].contains("listAdsGuns")) {
        return false;
    }
    for (const auto& gun : config["data"]["listAdsGuns"]) {
        // The first entry with this id decides; an entry without an id reads as 0.
        if (gun.value("id", 0) == gunId) {
            return gun.value("isAdsGun", false);
        }
    }
    return false;
}

std::optional<int> AdsRequiredToUnlock(int gunId) {
    return Manager() != nullptr ? Manager()->AdsRequiredToUnlock(gunId) : std::nullopt;
}

bool BannerOnTop() {
    return Manager() != nullptr && Manager()->PlaceOnTop();
}

} // namespace Grimhollow::AdsGunRules
