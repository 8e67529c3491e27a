#pragma once

#include <string>

namespace Tolvane {

/// The build's constants. The content-server address and the secret come from the settings
/// (AppSettings) the first time BuildInfo is used, so they must be filled before the boot.
struct BuildInfo {
    /// Host of the content server followed by the path "TOLVANE/dev/Android"; empty without a host.
    static const std::string& CdnServer();
    static inline const std::string AppIdAndroid = "AC-ZRD/Tol-Vane-Alpha-Android";
    static const std::string& SecretAndroid();
    static inline const std::string AppIdIos = AppIdAndroid;
    static const std::string& SecretIos() { return SecretAndroid(); }
    static constexpr int BuildNumber = 101000295;
    static inline const std::string BuildVersion = "1.1.0";
    static inline const std::string BuildFlavor = "dev";
};

} // namespace Tolvane
