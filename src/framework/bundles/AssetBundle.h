#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolvane {

/// A bundle of named assets in our container format, written by Pack and read back by Read:
///   "KVB1", then a 32-bit little-endian count of assets, then for each: a 32-bit name length, the
///   name's UTF-8 bytes, a 64-bit little-endian size and that many bytes.
/// The manifest bundle holds the asset "AssetBundleManifest": a JSON array of {"name": file name,
/// "hash": Hash128 text}, in the manifest's order.
class AssetBundle {
public:
    using Asset = std::pair<std::string, std::string>; ///< name, bytes

    static std::string Pack(const std::vector<Asset>& assets);
    /// Null with `error` set when the bytes are not a whole, well-formed bundle.
    static std::shared_ptr<AssetBundle> Read(std::string_view bytes, std::string& error);
    /// Null when the file is missing or malformed (logged with the file's name and why).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    /// The bytes of the named asset, or null.
    const std::string* Find(std::string_view name) const;

    /// The manifest's file names and hash texts, in order; empty (logged) when it has none or is malformed.
    std::vector<std::pair<std::string, std::string>> ManifestEntries() const;

private:
    std::vector<Asset> assets_;
};

} // namespace Tolvane
