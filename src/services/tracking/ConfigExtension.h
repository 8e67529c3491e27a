#pragma once

#include <string>

namespace Tolvane {

namespace Ads {
class AdsConfig;
}
namespace Tracking {
class TrackingConfig;
}

/// Field look-ups of the key-value settings tables.
struct ConfigExtension {
    /// The FieldValue of the first row named `fieldName` (case-sensitive, row order). A missing name
    /// throws std::out_of_range naming the field.
    static const std::string& GetFieldValue(const Ads::AdsConfig& adsConfig, const std::string& fieldName);
    static const std::string& GetFieldValue(const Tracking::TrackingConfig& trackingConfig,
                                            const std::string& fieldName);
};

} // namespace Tolvane
