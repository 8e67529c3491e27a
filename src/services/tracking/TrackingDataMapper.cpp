/*
 * Gives game code typed getters over the collector's named values. Each getter passes a fixed name
 * and its expected type to Read, which asks the collector afresh on each call, so nothing is
 * cached here.
 */
#include "services/tracking/TrackingDataMapper.h"

#include "services/tracking/TrackingDataCollector.h"

namespace Tolvane::Tracking {
namespace {

// T has to be the type the value was stored as, since nothing is converted here; a mismatch yields
// T{} and raises no error.
template <class T>
T Read(const char* name) {
    // The local copy keeps the value alive while the pointer from As is read.
    TrackingValue value = TrackingDataCollector::GetValue(name);
    const T* held = value.As<T>();
    return held != nullptr ? *held : T{};
}

} // namespace

bool TrackingDataMapper::GetFirstLaunch() {
    return Read<bool>("FirstLaunch");
}
std::string TrackingDataMapper::GetDeviceModelLaunch() {
    return Read<std::string>("DeviceModel");
}
std::string TrackingDataMapper::GetGraphicDevice() {
    return Read<std::string>("GraphicDevice");
}
std::string TrackingDataMapper::GetOS() {
    return Read<std::string>("OS");
}
int TrackingDataMapper::GetSessionCount() {
    return Read<int>("SessionCount");
}
int TrackingDataMapper::GetGroupingSessionCount() {
    return Read<int>("GroupedSessionCount");
}
float TrackingDataMapper::GetPlayTime() {
    return Read<float>("PlayTime");
}
float TrackingDataMapper::GetGroupingPlayTime() {
    return Read<float>("GroupedPlayTime");
}
int TrackingDataMapper::GetPlayDay() {
    return Read<int>("PlayDay");
}
int TrackingDataMapper::GetGroupingPlayDay() {
    return Read<int>("GroupedPlayDay");
}

} // namespace Tolvane::Tracking
