#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Tolvane {

/// The framework's settings, from the built-in resource "ConfigGame.json" (every member optional).
struct ConfigGame {
    /// Base address of the content server; the system check replaces it from the build's server.
    std::string Url = "https://127.0.0.1:8443/TOLVANE/dev/Android/1.0.0";
    std::string BundleManifestName = "AssetBundles";
    std::string Bundle_Ext = ".kvb";
    /// Build Url from the build's server and ask the server which content version it serves.
    bool UseBuildUrl = true;
    std::uint32_t Download_Retry = 1;       ///< read by nothing
    std::uint32_t Number_Download_Jobs = 3; ///< read by nothing: downloads are not limited in number
    /// Resource folder of the framework's text tables.
    std::string LanguageResPath = "languages";
    /// True: one text table per language; false: one tab-separated table with a column per language.
    bool UsePO = true;

    /// Loaded on first use and kept; loaded again after Reset.
    static ConfigGame& Instance();
    static void Reset();
};

} // namespace Tolvane
