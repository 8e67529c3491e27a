#pragma once

#include <string>
#include <vector>

namespace Tolvane::Tracking {

/// Routing names of the analytics services; only "AppsFlyer" and "Firebase" have one here.
struct TrackingServiceName {
    static constexpr const char* All = "All";
    static constexpr const char* AppsFlyer = "AppsFlyer";
    static constexpr const char* Facebook = "Facebook";
    static constexpr const char* DeltaDna = "DeltaDna";
    static constexpr const char* AppCenter = "AppCenter";
    static constexpr const char* Firebase = "Firebase";
    static const std::vector<std::string>& AllProviders() {
        static const std::vector<std::string> all{All};
        return all;
    }
};

/// The value of a name that nobody provides.
struct GenericConstants {
    static constexpr const char* NotAvailable = "N/A";
};

} // namespace Tolvane::Tracking
