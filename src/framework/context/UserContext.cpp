#include "framework/context/UserContext.h"

#include "engine/core/Log.h"

namespace Tolvane {
namespace {

std::unique_ptr<UserContext>& Slot() {
    static auto store = std::make_unique<UserContext>();
    return store;
}

} // namespace

UserContext& UserContext::Instance() {
    return *Slot();
}

void UserContext::ResetForTests() {
    Slot() = std::make_unique<UserContext>();
}

Property* UserContext::GetOrCreate(std::string_view key, const TypeInfo& type, std::any defaultValue) {
    if (auto found = byKey_.find(key); found != byKey_.end()) {
        if (&found->second->DataType() == &type) {
            return found->second;
        }
        engine::Log::Error("Invalid Cast {0} to {1}", type.fullName, found->second->DataType().fullName);
        return nullptr;
    }
    owned_.push_back(std::make_unique<Property>(std::string(key), type, std::move(defaultValue), this));
    Property& property = *owned_.back();
    byKey_.emplace(std::string(key), &property);
    Publish(property); // a new property is news to the store-wide observers, with its default value
    return &property;
}

std::string UserContext::SerializeObject(const Property& property) {
    if (!property.HasValue()) {
        return "null";
    }
    if (&property.DataType() == &TypeOf<std::string>()) {
        return std::any_cast<const std::string&>(property.Value());
    }
    return property.DataType().toJson(property.Value());
}

std::optional<std::string> UserContext::operator[](std::string_view key) const {
    Property* property = Get(key);
    if (property == nullptr) {
        return std::nullopt;
    }
    return SerializeObject(*property);
}

Property* UserContext::Get(std::string_view key) const {
    auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
}

bool UserContext::Has(std::string_view key) const {
    return byKey_.find(key) != byKey_.end();
}

void UserContext::Remove(std::string_view key) {
    if (auto found = byKey_.find(key); found != byKey_.end()) {
        byKey_.erase(found);
    }
}

std::vector<Property*> UserContext::GetProperties() const {
    // In order of creation, as the store's users expect; removed properties are left out.
    std::vector<Property*> properties;
    for (auto& property : owned_) {
        auto found = byKey_.find(property->Key());
        if (found != byKey_.end() && found->second == property.get()) {
            properties.push_back(property.get());
        }
    }
    return properties;
}

engine::Disposable UserContext::Subscribe(std::function<void(Property&)> observer) {
    return subject_.Subscribe([observer = std::move(observer)](Property* property) { observer(*property); });
}

} // namespace Tolvane
