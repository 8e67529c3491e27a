/*
 * Turns the rows of the saved-property table into resolvers that read the user context whenever a
 * tracking value is asked for. Init waits for the table, builds the resolvers, then registers this
 * provider with the collector.
 */
#include "services/tracking/UserProfileDataProvider.h"

#include "services/tracking/TrackingDataCollector.h"
#include "services/tracking/TrackingServiceName.h"

namespace Tolvane::Tracking {
namespace {

template <class T>
ValueResolver ReadAs(std::string key) {
    // The closure owns its key because it outlives the table row, and it looks the property up on
    // each call to get the current value.
    return [key = std::move(key)]() -> TrackingValue {
        const Property* property = UserContext::Instance().Get(key);
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact: a stored int is not read by a "long" row.
        const T* value = property != nullptr ? std::any_cast<T>(&property->Value()) : nullptr;
        if (value == nullptr) {
            // A property that exists but is empty gives no value; a missing property or one of
            // another type gives NotAvailable.
            return property != nullptr && !property->HasValue()
                       ? TrackingValue()
                       : TrackingValue(GenericConstants::NotAvailable);
        }
        return TrackingValue(*value);
    };
}

} // namespace

void UserProfileDataProvider::Init() {
    propertyConfig.Subscribe([this](const std::shared_ptr<ConfigProperty>& config) {
        // A null table keeps waiting; after the first real one, later tables are ignored, so
        // registration happens once.
        if (!config || built_) {
            return;
        }
        built_ = true;
        BuildDataFields(*config);
        // Comes after the build because TrackValueResolvers hands out a copy, which would lack
        // fields added later.
        TrackingDataCollector::AddDataSource(*this);
    });
}

void UserProfileDataProvider::BuildDataFields(const ConfigProperty& config) {
    for (const ConfigPropertyData& row : config.dataArray) {
        AddDataField(row.Key, row.DataType, row.Device, row.Cloud);
    }
}

// If a key occurs twice, the last row with a known type wins.
void UserProfileDataProvider::AddDataField(const std::string& key, const std::string& dataType, int, int) {
    if (dataType == "int") {
        trackValueResolvers[key] = ReadAs<int>(key);
    } else if (dataType == "long") {
        trackValueResolvers[key] = ReadAs<std::int64_t>(key);
    } else if (dataType == "float") {
        trackValueResolvers[key] = ReadAs<float>(key);
    } else if (dataType == "string") {
        trackValueResolvers[key] = ReadAs<std::string>(key);
    } else if (dataType == "bool") {
        trackValueResolvers[key] = ReadAs<bool>(key);
    }
}

} // namespace Tolvane::Tracking
