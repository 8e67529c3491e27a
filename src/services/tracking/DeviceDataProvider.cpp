/*
 * Supplies the device facts and the first-launch flag to the tracking collector. Init reads the
 * flag before it registers the resolvers, so no registered value is asked for ahead of the load.
 * The hardware facts are detected at their first use and kept.
 */
#include "services/tracking/DeviceDataProvider.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/storage/KeyValueStore.h"
#include "services/tracking/DevicePerformance.h"
#include "services/tracking/TrackingDataCollector.h"

namespace Tolvane::Tracking {
namespace {
// The engine draws with one interface on every machine, which sits in the middle tier.
constexpr int GraphicsTier = 2;
} // namespace

DeviceDataProvider::DeviceDataProvider() = default;
DeviceDataProvider::~DeviceDataProvider() = default;

std::map<std::string, ValueResolver> DeviceDataProvider::TrackValueResolvers() {
    // The resolvers capture this, so they may be called only while the component exists.
    return {
        {"FirstLaunch", [this] { return TrackingValue(isFirstLaunch); }},
        {"DeviceModel", [this] { return TrackingValue(DeviceModel()); }},
        {"GraphicDevice", [this] { return TrackingValue(GraphicDevice()); }},
        {"OS", [this] { return TrackingValue(OperatingSystem()); }},
        {"Performance",
         [this] { return TrackingValue::Enum(Performance(), PerformanceLevelName(Performance())); }},
    };
}

const engine::DeviceInfo& DeviceDataProvider::Device() const {
    if (!device_) {
        // Detection runs once, for the first caller; a figure that changes later in the run keeps
        // its first reading.
        device_ = std::make_unique<engine::DeviceInfo>(engine::DeviceInfo::Detect());
    }
    return *device_;
}

std::string DeviceDataProvider::DeviceModel() const {
    return Device().deviceModel;
}

std::string DeviceDataProvider::OperatingSystem() const {
    return Device().operatingSystem;
}

PerformanceLevel DeviceDataProvider::Performance() const {
    // Tier 2 matches neither fixed answer, so the processor and memory figures decide.
    return DevicePerformance::EstimatePerformanceLevel(GraphicsTier, Device());
}

void DeviceDataProvider::Init() {
    LoadData();
    TrackingDataCollector::AddDataSource(*this);
}

void DeviceDataProvider::LoadData() {
    // Only the presence of the key counts, not its value, which is why SaveData can write 0.
    isFirstLaunch = !engine::KeyValueStore::Shared().Has(StorageKey());
}

void DeviceDataProvider::SaveData() {
    engine::KeyValueStore::Shared().SetInt(StorageKey(), 0);
}

void DeviceDataProvider::ClearData() {
    // The flag in memory stays as it is; the next LoadData reports a first launch again.
    engine::KeyValueStore::Shared().Delete(StorageKey());
}

void DeviceDataProvider::MarkAsAlreadyLaunched() {
    isFirstLaunch = false;
    SaveData();
}

} // namespace Tolvane::Tracking
