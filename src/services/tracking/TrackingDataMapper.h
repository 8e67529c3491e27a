#pragma once

#include <string>

namespace Tolvane::Tracking {

/// Typed reads of the named tracking values. A value that nobody provides ("N/A") or that is of
/// another type reads as the type's zero (false, 0, empty text).
struct TrackingDataMapper {
    static bool GetFirstLaunch();
    static std::string GetDeviceModelLaunch();
    static std::string GetGraphicDevice();
    static std::string GetOS();
    static int GetSessionCount();
    static int GetGroupingSessionCount();
    static float GetPlayTime();
    static float GetGroupingPlayTime();
    static int GetPlayDay();
    static int GetGroupingPlayDay();
};

} // namespace Tolvane::Tracking
