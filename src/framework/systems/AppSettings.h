#pragma once

#include <string>

namespace Tolvane {

/// The settings file's values that the game's services need, set once by the app before the first
/// scene. Service keys live here and nowhere else: they are never built in and never logged.
struct AppSettings {
    static inline std::string remoteConfig;      ///< file path or https address of the remote values
    static inline std::string storePage;         ///< opened by the rating popup and the update prompt
    static inline std::string adsAppKey;         ///< the ad-mediation application key
    static inline std::string attributionDevKey; ///< the attribution service's developer key
    static inline std::string analyticsAppId;    ///< the app services' application id
};

} // namespace Tolvane
