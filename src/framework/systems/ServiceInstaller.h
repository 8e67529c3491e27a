#pragma once

namespace Tolvane {

class Systems;

/// Installs the online services, in this order: DebugLogSystem, TrackingSystem, AdsSystem,
/// LocalNotificationSystem, SocialSystem, FirebaseSystem, FirebaseRemoteConfigSystem. The boot calls it
/// once, after the framework's own services (bundles, resources, texts, local save, GPU classification,
/// quality control), so that every constructor has run before the first set-up. Defined by the services.
void InstallServices(Systems& systems);

} // namespace Tolvane
