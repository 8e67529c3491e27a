/*
 * Adds the service systems to the given Systems in a single chain of calls.
 */
#include "framework/systems/ServiceInstaller.h"

#include "framework/systems/Systems.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/DebugLogSystem.h"
#include "services/notifications/LocalNotificationSystem.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"
#include "services/social/SocialSystem.h"
#include "services/tracking/TrackingSystem.h"

namespace Tolvane {

void InstallServices(Systems& systems) {
    // The chain runs from top to bottom, so its order is the installation order: logging precedes
    // the other services, and FirebaseSystem precedes the remote configuration.
    systems.Install<DebugLogSystem>()
        .Install<Tracking::TrackingSystem>()
        .Install<Ads::AdsSystem>()
        .Install<Notification::LocalNotificationSystem>()
        .Install<Social::SocialSystem>()
        .Install<FirebaseSystem>()
        .Install<FirebaseRemoteConfigSystem>();
}

} // namespace Tolvane
