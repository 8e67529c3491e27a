#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Tolvane {

/// Packs every folder of `source` into the bundle "<folder>.kvb" in `out`, each file an asset named by
/// its path inside the folder, and writes the manifest bundle `manifestName` + ".kvb" listing every
/// bundle with its content hash, in name order. Returns one line naming the file and why on failure.
std::optional<std::string> PackBundleFolders(const std::filesystem::path& source,
                                             const std::filesystem::path& out,
                                             const std::string& manifestName = "AssetBundles");

} // namespace Tolvane
