/*
 * Builds the bundles that the bundle service later loads: one per folder directly under the
 * source, plus a manifest with their names and hashes. PackFolder gathers a folder's files into
 * memory, and PackBundleFolders writes each result and hashes the same bytes. The manifest goes
 * out last, so a failure on the way returns before it is written, though bundles finished by then
 * stay in the output folder.
 */
#include "framework/bundles/BundlePacker.h"

#include "engine/assets/FileBytes.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/Hash128.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace Tolvane {
namespace {

// Nothing on success, else the error line. A file that did not open ignores the write and is
// reported by the same test.
std::optional<std::string> WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? std::nullopt : std::optional<std::string>(file.string() + ": cannot be written");
}

std::optional<std::string> PackFolder(const fs::path& folder, std::string& packed) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, and another order would give another hash for
    // unchanged content.
    std::sort(files.begin(), files.end()); // one source, one bundle, byte for byte
    std::vector<AssetBundle::Asset> assets;
    for (const fs::path& file : files) {
        auto bytes = engine::ReadFileBytes(file);
        if (!bytes) {
            return file.string() + ": cannot be read";
        }
        // The generic form uses forward slashes on every platform, so a file in a subfolder is
        // named like "icons/a.png" everywhere.
        assets.emplace_back(fs::relative(file, folder).generic_string(),
                            std::string(bytes->begin(), bytes->end()));
    }
    packed = AssetBundle::Pack(assets);
    return std::nullopt;
}

} // namespace

std::optional<std::string> PackBundleFolders(const fs::path& source, const fs::path& out,
                                             const std::string& manifestName) {
    std::error_code error;
    fs::create_directories(out, error);
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(source, error)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        }
    }
    if (error) {
        return source.string() + ": " + error.message();
    }
    std::sort(folders.begin(), folders.end());
    nlohmann::json manifest = nlohmann::json::array();
    for (const fs::path& folder : folders) {
        std::string name = folder.filename().string();
        // A folder named like the manifest would have its bundle overwritten by the manifest at
        // the end.
        if (!IsSafeSegment(name) || name == manifestName) {
            return folder.string() + ": not a usable bundle name";
        }
        std::string packed;
        if (auto failure = PackFolder(folder, packed)) {
            return failure;
        }
        if (auto failure = WriteFile(out / (name + ".kvb"), packed)) {
            return failure;
        }
        // The hash covers the whole packed bundle, asset names included, so renaming a file
        // changes it as well.
        manifest.push_back({{"name", name + ".kvb"}, {"hash", Hash128::Of(packed).ToString()}});
    }
    return WriteFile(out / (manifestName + ".kvb"),
                     AssetBundle::Pack({{"AssetBundleManifest", manifest.dump()}}));
}

} // namespace Tolvane
