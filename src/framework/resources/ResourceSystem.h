#pragma once

#include "framework/resources/TextAsset.h"
#include "framework/systems/ISystem.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace Tolvane {

class BundleSystem;
class UserContext;

/// Hands out assets by name, from a loaded bundle or the built-in resources, and remembers every name
/// it was asked for, hit or miss, for the life of the process. A path "folder/name" is first looked
/// for as the asset "name" of the loaded bundle "folder" (lower case), then as the resource file.
/// Resource files are found as the name with ".json", ".txt" or no extension added, in that order.
class ResourceSystem : public ISystem {
public:
    ResourceSystem() { instance_ = this; }
    ~ResourceSystem() override;
    static ResourceSystem* Instance() { return instance_; }

    void Setup() override;
    bool IsReady() const override { return true; }

    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), name, &Read<T>));
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& bundleName, const std::string& resourceName) {
        return std::static_pointer_cast<T>(LoadFromBundle(typeid(T), bundleName, resourceName, &Read<T>));
    }
    template <class T>
    static std::shared_ptr<T> GetResource(const std::string& bundleName, const std::string& resourceName) {
        return instance_ != nullptr ? instance_->Load<T>(bundleName, resourceName) : nullptr;
    }

private:
    using Reader = std::shared_ptr<void> (*)(std::string_view bytes, const std::string& source);
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };

    template <class T>
    static std::shared_ptr<void> Read(std::string_view bytes, const std::string& source) {
        return ResourceReader<T>::Read(bytes, source);
    }
    std::shared_ptr<void> LoadAny(std::type_index type, const std::string& name, Reader read);
    std::shared_ptr<void> LoadFromBundle(std::type_index type, std::string bundleName,
                                         const std::string& resourceName, Reader read);
    std::shared_ptr<void> Cached(std::type_index type, const std::string& name) const;

    static inline ResourceSystem* instance_ = nullptr;
    UserContext* userContext_ = nullptr;
    BundleSystem* bundles_ = nullptr;
    std::map<std::string, Entry> dict_;
};

} // namespace Tolvane
