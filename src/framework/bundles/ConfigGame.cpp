/*
 * Builds the game's settings from an optional JSON resource laid over the defaults of ConfigGame.
 * Instance runs Load when the slot is empty and keeps the result there until Reset empties it, so
 * changes to the file show only after a Reset. A missing or malformed file still yields a usable
 * object.
 */
#include "framework/bundles/ConfigGame.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {

std::unique_ptr<ConfigGame>& Slot() {
    static std::unique_ptr<ConfigGame> instance;
    return instance;
}

// Takes over one member if present. get throws on a wrong type before out is assigned, so the
// default survives: "UsePO": "yes" logs an error and leaves true, and the remaining members are
// still read.
template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& out) {
    if (!json.contains(name)) {
        return;
    }
    try {
        out = json[name].get<T>();
    } catch (const std::exception& failure) {
        engine::Log::Error("ConfigGame.json: member {}: {}", name, failure.what());
    }
}

std::unique_ptr<ConfigGame> Load() {
    auto config = std::make_unique<ConfigGame>();
    auto file = engine::Resources::Find("ConfigGame.json");
    auto bytes = file ? engine::ReadFileBytes(*file) : std::nullopt;
    if (!bytes) {
        return config; // the defaults serve a build without the file
    }
    // With exceptions off, a syntax error gives a discarded value, which is no object either, so
    // the next check catches both cases.
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("ConfigGame.json: not a JSON object; the defaults are used");
        return config;
    }
    ReadMember(json, "Url", config->Url);
    ReadMember(json, "BundleManifestName", config->BundleManifestName);
    ReadMember(json, "Bundle_Ext", config->Bundle_Ext);
    ReadMember(json, "UseBuildUrl", config->UseBuildUrl);
    ReadMember(json, "Download_Retry", config->Download_Retry);
    ReadMember(json, "Number_Download_Jobs", config->Number_Download_Jobs);
    ReadMember(json, "LanguageResPath", config->LanguageResPath);
    ReadMember(json, "UsePO", config->UsePO);
    return config;
}

} // namespace

ConfigGame& ConfigGame::Instance() {
    if (!Slot()) {
        Slot() = Load();
    }
    return *Slot();
}

// Destroys the object, so a reference taken from Instance earlier must not be used afterwards.
void ConfigGame::Reset() {
    Slot().reset();
}

} // namespace Tolvane
