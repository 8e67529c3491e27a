/*
 * Finds a setting by its name in the ads table or the tracking table. Both overloads hand their
 * table to one template, so the two tables share the same matching rule and the same exception.
 */
#include "services/tracking/ConfigExtension.h"

#include "services/ads/AdsConfig.h"
#include "services/tracking/TrackingConfig.h"

#include <stdexcept>

namespace Tolvane {
namespace {

template <class Table>
const std::string& FirstNamed(const Table& table, const std::string& fieldName) {
    for (const auto& row : table.dataArray) {
        if (row.FieldName == fieldName) {
            // Refers to the row's own string, so the result is usable only while the table and its
            // rows stay in place.
            return row.FieldValue;
        }
    }
    throw std::out_of_range("no field " + fieldName + " in " + table.DataSource);
}

} // namespace

const std::string& ConfigExtension::GetFieldValue(const Ads::AdsConfig& adsConfig,
                                                  const std::string& fieldName) {
    return FirstNamed(adsConfig, fieldName);
}

const std::string& ConfigExtension::GetFieldValue(const Tracking::TrackingConfig& trackingConfig,
                                                  const std::string& fieldName) {
    return FirstNamed(trackingConfig, fieldName);
}

} // namespace Tolvane
