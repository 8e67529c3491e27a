#pragma once

#include "engine/reactive/Subject.h"
#include "framework/context/Property.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

/// The process's one observable key-value store: every player value and every loaded table, by key.
/// It owns its properties for the life of the process and re-publishes every change of every property.
class UserContext {
public:
    static UserContext& Instance();

    /// The property of `key`, created with `defaultValue` when absent. A key declared with another type
    /// logs "Invalid Cast {0} to {1}" (requested, declared) and gives nothing.
    Property* GetOrCreate(std::string_view key, const TypeInfo& type, std::any defaultValue);
    /// The value as text: strings as they are, other values as compact JSON, "null" for no value;
    /// nothing when the key is absent.
    std::optional<std::string> operator[](std::string_view key) const;
    static std::string SerializeObject(const Property& property);

    Property* Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    /// Handles that hold the property keep using it; the next lookup of the key creates a new one.
    void Remove(std::string_view key);
    const std::map<std::string, Property*, std::less<>>& GetAll() const { return byKey_; }
    std::vector<Property*> GetProperties() const;

    /// Every property created or changed from now on; nothing is replayed.
    engine::Disposable Subscribe(std::function<void(Property&)> observer);

    /// Drops every property (tests only: handles made before must not be used afterwards).
    static void ResetForTests();

private:
    friend class Property;
    void Publish(Property& property) { subject_.OnNext(&property); }

    std::map<std::string, Property*, std::less<>> byKey_;
    std::vector<std::unique_ptr<Property>> owned_; // removed properties stay alive for their handles
    engine::Subject<Property*> subject_;
};

} // namespace Tolvane
