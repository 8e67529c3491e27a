// Stands in for the remote configuration until the services land: the shipped defaults.
#include "services/FirebaseRemoteConfigManager.h"

namespace Grimhollow {

int FirebaseRemoteConfigManager::ReviveLimitPerDay() const {
    return 1;
}
bool FirebaseRemoteConfigManager::BannerPlaceOnTop() const {
    return true;
}

} // namespace Grimhollow
