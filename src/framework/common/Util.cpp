/*
 * Thin forwarding to the engine's clock and network state; nothing is cached, so each call asks
 * the engine again.
 */
#include "framework/common/Util.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Reachability.h"

namespace Tolvane {

std::int64_t Util::GetCurrentDate() {
    return engine::DateTime::Today().ToTicks();
}

bool Util::IsInternetAvailable() {
    return engine::Reachability::IsInternetAvailable();
}

bool Util::IsOnWifi() {
    return engine::Reachability::IsOnWifi();
}

bool Util::IsOnMobileNetwork() {
    return engine::Reachability::IsOnMobileNetwork();
}

} // namespace Tolvane
