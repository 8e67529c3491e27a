#include "lobby/shop/AdsGunRules.h"

namespace Grimhollow::AdsGunRules {

// The remote records of ad guns, the store type and the banner place are not published by the
// configuration in force yet; until they are, the built-in choice holds: a priced store, no ad guns and
// the banner at the bottom.
bool IsAdsStore() {
    return false;
}
bool IsAdsGun(int) {
    return false;
}
std::optional<int> AdsRequiredToUnlock(int) {
    return std::nullopt;
}
bool BannerOnTop() {
    return false;
}

} // namespace Grimhollow::AdsGunRules
