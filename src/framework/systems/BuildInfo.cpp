/*
 * Derives the build's values from AppSettings on first call and keeps them, so later changes to
 * the settings have no effect here.
 */
#include "framework/systems/BuildInfo.h"

#include "framework/app/AppSettings.h"

namespace Tolvane {

const std::string& BuildInfo::CdnServer() {
    // Read once, as the build's other constants are fixed once.
    static const std::string server = [] {
        std::string host = AppSettings::contentServer;
        // A host given as "host//" becomes "host", which avoids a doubled slash in the path.
        while (!host.empty() && host.back() == '/') {
            host.pop_back();
        }
        return host.empty() ? std::string() : host + "/TOLVANE/" + BuildFlavor + "/Android";
    }();
    return server;
}

const std::string& BuildInfo::SecretAndroid() {
    static const std::string secret = AppSettings::applicationSecret;
    return secret;
}

} // namespace Tolvane
