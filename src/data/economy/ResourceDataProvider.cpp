/*
 * Registers itself as a tracking data source on creation and hands out resolvers that fetch the
 * gold id and balance when called.
 */
#include "data/economy/ResourceDataProvider.h"

#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "services/tracking/TrackingDataCollector.h"

namespace Tolvane::Tracking {

void ResourceDataProvider::OnCreated() {
    GlobalReference::OnCreated();
    TrackingDataCollector::AddDataSource(*this);
}

std::map<std::string, ValueResolver> ResourceDataProvider::TrackValueResolvers() {
    // The resolvers capture nothing and call static members, so they do not depend on this
    // object's lifetime.
    return {{"ResourceId", [] { return TrackingValue(GetResourceId()); }},
            {"ResourceValue", [] { return TrackingValue(GetResourceValue()); }}};
}

std::string ResourceDataProvider::GetResourceId() {
    return Grimhollow::PlayerResourceManager::GoldId;
}

std::int64_t ResourceDataProvider::GetResourceValue() {
    return Grimhollow::UserData::Gold().Value();
}

} // namespace Tolvane::Tracking
