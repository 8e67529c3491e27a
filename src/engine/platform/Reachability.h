#pragma once

#include "engine/core/Signal.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

/// Whether the device reports a network: a flag, never a connection attempt. A desktop counts as
/// online through its local network until told otherwise (the journey runner's `network off`).
class Reachability {
public:
    static NetworkReachability Current();
    static void Set(NetworkReachability reachability);
    /// On means the local area network, off means none.
    static void SetOnline(bool online) {
        Set(online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable);
    }
    static bool IsInternetAvailable() { return Current() != NetworkReachability::NotReachable; }
    static bool IsOnWifi() { return Current() == NetworkReachability::ViaLocalAreaNetwork; }
    static bool IsOnMobileNetwork() { return Current() == NetworkReachability::ViaCarrierData; }
    /// Raised on every change, with the new state.
    static Signal<NetworkReachability>& Changed();
};

} // namespace engine
