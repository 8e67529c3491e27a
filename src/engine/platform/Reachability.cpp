/*
 * Holds one process-wide network state and signals its changes.
 */
#include "engine/platform/Reachability.h"

namespace engine {

namespace {
NetworkReachability current = NetworkReachability::ViaLocalAreaNetwork;
}

NetworkReachability Reachability::Current() {
    return current;
}

void Reachability::Set(NetworkReachability reachability) {
    if (reachability != current) {
        // Stored before the signal so that handlers calling Current see the new state; setting the
        // same state again raises nothing.
        current = reachability;
        Changed().Emit(reachability);
    }
}

Signal<NetworkReachability>& Reachability::Changed() {
    static Signal<NetworkReachability> changed;
    return changed;
}

} // namespace engine
