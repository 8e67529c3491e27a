#pragma once

#include <map>
#include <string>

namespace Tolvane {

/// What the framework takes from the settings file and the host, filled by the app before the boot.
/// Secrets live here and in the settings file only, never in the code or the log.
struct AppSettings {
    /// The application secret paired with the application id.
    static inline std::string applicationSecret;
    /// Host and path of the asset-bundle server, without the scheme. Empty means no server.
    static inline std::string contentServer;
    /// Overrides of the device facts by name, as DeviceInfo::ApplyOverrides takes them.
    static inline std::map<std::string, std::string> device;
    /// The data folder: the bundle cache lives under it. Empty: the system's temporary folder.
    static inline std::string dataFolder;
    /// A file path or an https address of the remote values (one JSON object); empty: the defaults.
    static inline std::string remoteConfig;
    /// The application's store page, opened by the rating popup and the update prompt.
    static inline std::string storePage;
    /// The ad network's application key.
    static inline std::string adsAppKey;
    /// The attribution service's developer key.
    static inline std::string attributionDevKey;
    /// The app services' application id.
    static inline std::string analyticsAppId;
};

} // namespace Tolvane
