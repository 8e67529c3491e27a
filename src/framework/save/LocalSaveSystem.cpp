/*
 * Mirrors chosen context properties into the shared key-value store and back. Once a table arrives
 * on configProperty_, Load copies the stored texts into the context and then subscribes; from
 * there a change goes through OnPropertyChanged to Save, which writes the store and sets isDirty_.
 * SaveAll rewrites the saved rows and flushes when that flag is set. Setup has to run before the
 * methods that use context_, which is null until then.
 */
#include "framework/save/LocalSaveSystem.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <liblzf/lzf.h>
#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {

engine::KeyValueStore& Device() {
    return engine::KeyValueStore::Shared();
}

// Compares descriptor addresses, which relies on TypeOf giving one object per type.
bool IsStringType(const Property& property) {
    return &property.DataType() == &TypeOf<std::string>();
}

} // namespace

LocalSaveSystem::LocalSaveSystem() {
    instance_ = this;
}

void LocalSaveSystem::Setup() {
    // Set before subscribing, because the callback runs Load, which dereferences it.
    context_ = &UserContext::Instance();
    configProperty_.Subscribe([this](const std::shared_ptr<ConfigProperty>&) { Load(); });
}

// The pointers lead into the table's own dataArray, so use them at once and do not keep them past
// a table change. Without a table the list is empty.
std::vector<const ConfigPropertyData*> LocalSaveSystem::SavedRows() const {
    std::vector<const ConfigPropertyData*> rows;
    if (auto table = const_cast<ContextProperty<ConfigProperty>&>(configProperty_).Value()) {
        for (const auto& row : table->dataArray) {
            if (row.Device > 0) {
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

void LocalSaveSystem::Load() {
    if (!configProperty_.Value()) {
        return;
    }
    // Drops the subscription of an earlier Load. Otherwise the values loaded below would be
    // written back through it, and after a second table each change would be saved twice.
    compositeDisposable_.Clear();
    for (const ConfigPropertyData* row : SavedRows()) {
        // A key with no stored entry keeps the value the context already has.
        if (Device().Has(row->Key)) {
            LoadPropertyValue(context_->Get(row->Key));
        }
    }
    // Subscribed after loading, so that loading writes nothing back.
    compositeDisposable_.Add(
        context_->Subscribe([this](Property& property) { OnPropertyChanged(property); }));
}

void LocalSaveSystem::LoadPropertyValue(Property* property) {
    if (property == nullptr) {
        return;
    }
    auto text = Device().Get(property->Key());
    if (!IsValidValue(text)) {
        // An unusable entry is removed, and the property keeps its current value.
        Device().Delete(property->Key());
        return;
    }
    // A string property takes the text as it stands, so hello needs no quotes; the other types
    // parse it as JSON.
    if (IsStringType(*property)) {
        property->SetValue(*text);
    } else {
        DeserializePropValue(*property, *text);
    }
}

bool LocalSaveSystem::IsValidValue(const std::optional<std::string>& text) {
    return text && *text != "null";
}

void LocalSaveSystem::DeserializePropValue(Property& property, const std::string& text) {
    std::string error;
    if (!property.SetFromJson(text, error)) {
        engine::Log::Error("Invalide data: {}", error);
    }
}

void LocalSaveSystem::Save(const std::string& key) {
    auto text = (*context_)[key];
    if (IsValidValue(text)) {
        Device().Set(key, *text);
        // Marks work for SaveAll, since nothing is flushed here.
        isDirty_ = true;
    }
}

void LocalSaveSystem::OnPropertyChanged(Property& property) {
    auto table = configProperty_.Value();
    if (!table) {
        return;
    }
    auto row = table->Index_Key.find(property.Key());
    if (row != table->Index_Key.end() && row->second->Device > 0) {
        Save(property.Key());
    }
}

bool LocalSaveSystem::SaveAll() {
    if (!isDirty_) {
        return false;
    }
    for (const ConfigPropertyData* row : SavedRows()) {
        Save(row->Key);
    }
    Device().Flush();
    // Cleared after the loop, because its Save calls set the flag again.
    isDirty_ = false;
    return true;
}

void LocalSaveSystem::Clear(const std::string& key) {
    if (!Device().Has(key)) {
        context_->Remove(key);
    } else if (context_->Has(key)) {
        Device().Delete(key);
    }
}

void LocalSaveSystem::ClearAll() {
    for (Property* property : context_->GetProperties()) {
        Clear(property->Key());
    }
}

std::vector<std::pair<std::string, std::optional<std::string>>> LocalSaveSystem::ReadSave() {
    std::vector<std::pair<std::string, std::optional<std::string>>> entries;
    for (const ConfigPropertyData* row : SavedRows()) {
        entries.emplace_back(row->Key, (*context_)[row->Key]);
    }
    return entries;
}

std::vector<std::uint8_t> LocalSaveSystem::GetSaveBinary() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (auto& [key, value] : ReadSave()) {
        // The store's text goes in as a JSON string, so a number 5 appears as "5"; a key without
        // text becomes null.
        json[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
    }
    std::string text = json.dump();
    // LZF may not shrink small or random input; the output may then be larger than the input.
    std::vector<std::uint8_t> compressed(text.size() + text.size() / 16 + 64);
    // For 1600 bytes of text the buffer holds 1600 + 100 + 64 = 1764. lzf_compress returns 0 when
    // the result does not fit, and the resize then leaves an empty vector.
    unsigned int size = lzf_compress(text.data(), static_cast<unsigned int>(text.size()), compressed.data(),
                                     static_cast<unsigned int>(compressed.size()));
    compressed.resize(size);
    return compressed;
}

void LocalSaveSystem::LoadBinary(const std::map<std::string, std::string>& entries) {
    // Walks the table and not the map, so entries whose keys are not saved rows are ignored.
    for (const ConfigPropertyData* row : SavedRows()) {
        auto entry = entries.find(row->Key);
        Property* property = context_->Get(row->Key);
        if (entry == entries.end() || property == nullptr) {
            continue;
        }
        if (IsStringType(*property)) {
            property->SetValue(entry->second);
            continue;
        }
        std::string error;
        if (!property->SetFromJson(entry->second, error)) {
            engine::Log::Info("Invalide data: {}", error);
        }
    }
}

} // namespace Tolvane
