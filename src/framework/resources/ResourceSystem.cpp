/*
 * Finds an asset's bytes in a bundle or a resource file, has the type's reader build the asset and
 * caches the result by name. Both routes share one cache, where a null asset records a miss. Setup
 * has to run before bundles can serve anything, because it fetches the bundle service.
 */
#include "framework/resources/ResourceSystem.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/BundleSystem.h"
#include "framework/context/UserContext.h"

#include <algorithm>

namespace Tolvane {
namespace {

constexpr const char* Extensions[] = {".json", ".txt", ""};

std::optional<std::string> ReadResourceFile(const std::string& path, std::string& source) {
    if (!engine::Resources::IsSafeName(path)) {
        engine::Resources::Find(path); // logs the refusal
        return std::nullopt;
    }
    for (const char* extension : Extensions) {
        // With the empty extension the path may name a folder, hence the regular-file test.
        if (auto file = engine::Resources::Find(path + extension);
            file && std::filesystem::is_regular_file(*file)) {
            auto bytes = engine::ReadFileBytes(*file);
            if (bytes) {
                source = file->string();
                return std::string(bytes->begin(), bytes->end());
            }
        }
    }
    return std::nullopt;
}

// The result points at bytes the bundle holds; nothing is copied.
const std::string* FindAsset(const AssetBundle& bundle, const std::string& name) {
    for (const char* extension : Extensions) {
        if (const std::string* bytes = bundle.Find(name + extension)) {
            return bytes;
        }
    }
    return nullptr;
}

} // namespace

ResourceSystem::~ResourceSystem() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void ResourceSystem::Setup() {
    userContext_ = &UserContext::Instance();
    bundles_ = BundleSystem::Instance();
}

// The name must already be in the cache, or at() throws. Asking for it as another type gives null,
// not a reload.
std::shared_ptr<void> ResourceSystem::Cached(std::type_index type, const std::string& name) const {
    const Entry& entry = dict_.at(name);
    return entry.type == type ? entry.asset : nullptr; // a name holds one type; a cached miss stays one
}

// "UI/Icons/shop" is tried as asset "shop" of bundle "ui", the middle folder being ignored, and
// then as a file under its whole path. A null from the bundle, for whatever reason, leads on to
// the file.
std::shared_ptr<void> ResourceSystem::LoadAny(std::type_index type, const std::string& name, Reader read) {
    if (bundles_ != nullptr) {
        auto first = name.find('/');
        if (first != std::string::npos) {
            std::string last = name.substr(name.rfind('/') + 1);
            if (auto asset = LoadFromBundle(type, name.substr(0, first), last, read)) {
                return asset;
            }
        }
    }
    if (dict_.contains(name)) {
        return Cached(type, name);
    }
    std::string source;
    auto bytes = ReadResourceFile(name, source);
    auto asset = bytes ? read(*bytes, source) : nullptr;
    // Stored even when null, so a missing file is searched for once.
    dict_.insert_or_assign(name, Entry{type, asset});
    return asset;
}

std::shared_ptr<void> ResourceSystem::LoadFromBundle(std::type_index type, std::string bundleName,
                                                     const std::string& resourceName, Reader read) {
    if (bundles_ == nullptr) {
        return nullptr;
    }
    // Lowers the bundle's name only; the asset's keeps its case. The unsigned char matters because
    // std::tolower is undefined for negative values.
    std::transform(bundleName.begin(), bundleName.end(), bundleName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (dict_.contains(resourceName)) {
        return Cached(type, resourceName);
    }
    auto record = bundles_->GetBundle(bundleName);
    // Returns without caching, so the same request can succeed once the bundle is loaded.
    if (!record->Value) {
        return nullptr;
    }
    const std::string* bytes = FindAsset(*record->Value, resourceName);
    auto asset = bytes ? read(*bytes, bundleName + "/" + resourceName) : nullptr;
    dict_.insert_or_assign(resourceName, Entry{type, asset});
    return asset;
}

} // namespace Tolvane
