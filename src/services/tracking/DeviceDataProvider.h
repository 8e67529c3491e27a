/*
 * Declares a component that is at once a source of tracking values and a saved record; its
 * creation runs Init, which loads the flag and registers the values.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/tracking/IDataStorage.h"
#include "services/tracking/ITrackingDataProvider.h"
#include "services/tracking/PerformanceLevel.h"

#include <memory>

namespace engine {
struct DeviceInfo;
}

namespace Tolvane::Tracking {

/// Device facts and the first-launch flag, whose saved entry "IsFirstLaunch" marks a launch before.
class DeviceDataProvider : public engine::Component, public ITrackingDataProvider, public IDataStorage {
public:
    DeviceDataProvider();
    // Defined in the source file, because unique_ptr needs the complete DeviceInfo to delete it.
    ~DeviceDataProvider() override;

    std::string StorageKey() const override { return "IsFirstLaunch"; }
    std::map<std::string, ValueResolver> TrackValueResolvers() override;
    bool IsFirstLaunch() const { return isFirstLaunch; }
    std::string DeviceModel() const;
    /// The graphics interface, as the engine names it.
    std::string GraphicDevice() const { return "OpenGLES3"; }
    std::string OperatingSystem() const;
    PerformanceLevel Performance() const;

    void Init();
    void LoadData() override;
    void SaveData() override;
    void ClearData() override;
    void MarkAsAlreadyLaunched();

    // Turns false when LoadData finds the saved key or when the launch is marked.
    bool isFirstLaunch = true;

protected:
    void OnCreated() override { Init(); }

private:
    const engine::DeviceInfo& Device() const;
    // Null until the first Device() call; mutable because that call is const.
    mutable std::unique_ptr<engine::DeviceInfo> device_;
};

} // namespace Tolvane::Tracking
