#pragma once

#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

/// The configuration in force: the built-in records first, the fetched remote values after.
class FirebaseRemoteConfigManager : public Tolvane::GlobalReference<FirebaseRemoteConfigManager> {
public:
    /// Revives a day (GameDataConfig.reviveLimitPerDay), read at each use.
    int ReviveLimitPerDay() const;
    /// Whether the banner sits at the top (adsBannerConfig.PlaceOnTop).
    bool BannerPlaceOnTop() const;
};

} // namespace Grimhollow
