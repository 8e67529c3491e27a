#pragma once

#include "engine/scene/Component.h"
#include "framework/context/ContextProperty.h"
#include "framework/save/ConfigProperty.h"
#include "services/tracking/ITrackingDataProvider.h"

namespace Tolvane::Tracking {

/// One tracking value per row of the saved-property table, named by its key, read from the store
/// when an event asks for it.
class UserProfileDataProvider : public engine::Component, public ITrackingDataProvider {
public:
    std::map<std::string, ValueResolver> TrackValueResolvers() override { return trackValueResolvers; }

    void Init();
    void BuildDataFields(const ConfigProperty& config);
    /// Rows of another data type than "int", "long", "float", "string" or "bool" add nothing.
    void AddDataField(const std::string& key, const std::string& dataType, int device, int cloud);

    std::map<std::string, ValueResolver> trackValueResolvers;

protected:
    void OnCreated() override { Init(); }

private:
    ContextProperty<ConfigProperty> propertyConfig;
    bool built_ = false;
};

} // namespace Tolvane::Tracking
