#pragma once

#include <optional>

namespace Grimhollow {

/// What the remote configuration says about guns paid by rewarded videos, read at each use. The one
/// place the lobby asks, so the remote records' form stays out of the screens.
namespace AdsGunRules {

/// The weapon store sells by rewarded videos (a one-battle trial, then a claim) instead of by price.
bool IsAdsStore();
bool IsAdsGun(int gunId);
/// Videos that unlock the gun, when the remote list names one for it.
std::optional<int> AdsRequiredToUnlock(int gunId);
/// The banner goes at the top of the screen.
bool BannerOnTop();

} // namespace AdsGunRules

} // namespace Grimhollow
