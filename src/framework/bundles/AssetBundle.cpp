/*
 * Turns a list of named assets into one byte string and back, writing each number byte by byte so
 * that the layout does not depend on the machine. Pack and Read mirror each other through Put and
 * Take: a field added to one must be added to the other in the same place. LoadFromFile puts file
 * access and logging around Read, while Find and ManifestEntries look into a bundle that was read
 * whole.
 */
#include "framework/bundles/AssetBundle.h"

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace Tolvane {
namespace {

constexpr std::string_view Magic = "KVB1";

// Lowest byte first: a 32-bit 258 becomes the bytes 2, 1, 0, 0.
template <class Integer>
void Put(std::string& out, Integer value) {
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff));
    }
}

// Reads what Put wrote and moves the view past it. With too few bytes left it returns false and
// leaves view and value untouched.
template <class Integer>
bool Take(std::string_view& in, Integer& value) {
    if (in.size() < sizeof(Integer)) {
        return false;
    }
    std::uint64_t read = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        // Going through unsigned char keeps a byte such as 0xff from being sign-extended over the
        // higher bytes.
        read |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    }
    value = static_cast<Integer>(read);
    in.remove_prefix(sizeof(Integer));
    return true;
}

bool TakeBytes(std::string_view& in, std::uint64_t size, std::string& out) {
    if (in.size() < size) {
        return false;
    }
    out.assign(in.substr(0, size));
    in.remove_prefix(size);
    return true;
}

} // namespace

// One asset "a" holding "xy" takes 4 + 4 + 4 + 1 + 8 + 2 = 23 bytes; an empty list takes 8.
std::string AssetBundle::Pack(const std::vector<Asset>& assets) {
    std::string out(Magic);
    Put(out, static_cast<std::uint32_t>(assets.size()));
    for (const auto& [name, bytes] : assets) {
        Put(out, static_cast<std::uint32_t>(name.size()));
        out += name;
        Put(out, static_cast<std::uint64_t>(bytes.size()));
        out += bytes;
    }
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::Read(std::string_view bytes, std::string& error) {
    if (!bytes.starts_with(Magic)) {
        error = "not a bundle";
        return nullptr;
    }
    bytes.remove_prefix(Magic.size());
    std::uint32_t count = 0;
    auto bundle = std::make_shared<AssetBundle>();
    bool whole = Take(bytes, count);
    // The count comes from the data, so nothing is reserved for it: the first field that does not
    // fit clears `whole` and ends the loop, however large the count is.
    for (std::uint32_t i = 0; whole && i < count; ++i) {
        std::uint32_t nameSize = 0;
        std::uint64_t size = 0;
        Asset asset;
        whole = Take(bytes, nameSize) && TakeBytes(bytes, nameSize, asset.first) && Take(bytes, size) &&
                TakeBytes(bytes, size, asset.second);
        bundle->assets_.push_back(std::move(asset));
    }
    if (!whole || !bytes.empty()) {
        error = whole ? "bytes after the last asset" : "cut short";
        return nullptr;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    if (!bytes) {
        return nullptr;
    }
    std::string error;
    auto bundle = Read(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!bundle) {
        engine::Log::Error("{}: {}", file.string(), error);
    }
    return bundle;
}

// Of two assets with the same name the first wins. The pointer leads into this bundle and is valid
// only while the bundle lives.
const std::string* AssetBundle::Find(std::string_view name) const {
    for (const auto& [assetName, bytes] : assets_) {
        if (assetName == name) {
            return &bytes;
        }
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> AssetBundle::ManifestEntries() const {
    std::vector<std::pair<std::string, std::string>> entries;
    const std::string* text = Find("AssetBundleManifest");
    if (text == nullptr) {
        engine::Log::Error("The bundle holds no AssetBundleManifest");
        return entries;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an array and so
    // ends in the branch below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        engine::Log::Error("AssetBundleManifest: not a JSON array");
        return entries;
    }
    for (const auto& entry : json) {
        if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string() ||
            !entry.value("hash", nlohmann::json()).is_string()) {
            engine::Log::Error("AssetBundleManifest: an entry is not {{\"name\": ..., \"hash\": ...}}");
            continue;
        }
        entries.emplace_back(entry["name"].get<std::string>(), entry["hash"].get<std::string>());
    }
    return entries;
}

} // namespace Tolvane
