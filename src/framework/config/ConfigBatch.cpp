/*
 * Loads groups of configuration tables and brings them into play. Table classes register a factory
 * by name; FromResources reads a batch file through ReadBatch, which has LoadTable create and fill
 * each listed table. Load then applies the batch's mode to them. Factories must therefore be
 * registered before a batch that names them is read.
 */
#include "framework/config/ConfigBatch.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/JsonTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/context/UserContext.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

namespace Tolvane {
namespace {

// A function-local static exists from its first use, so registration also works during static
// initialisation. std::less<> allows lookup by string_view without building a string.
std::map<std::string, ConfigBatch::Factory, std::less<>>& Factories() {
    static std::map<std::string, ConfigBatch::Factory, std::less<>> factories;
    return factories;
}

std::optional<ConfigBatch::BatchMode> ModeNamed(const std::string& name) {
    if (name == "Normal") {
        return ConfigBatch::BatchMode::Normal;
    }
    if (name == "Singleton") {
        return ConfigBatch::BatchMode::Singleton;
    }
    if (name == "Merge") {
        return ConfigBatch::BatchMode::Merge;
    }
    return std::nullopt;
}

std::shared_ptr<ConfigBatch> ReadBatch(const std::filesystem::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    if (!bytes) {
        return nullptr;
    }
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    // The object test must come before the lookups, because operator[] throws on an array or a
    // number. On an object it adds a missing key as null, which then fails the type test.
    if (json.is_discarded() || !json.is_object() || !json["mode"].is_string() ||
        !json["configs"].is_array()) {
        engine::Log::Error("{}: a batch is {{\"mode\": ..., \"configs\": [...]}}", file.string());
        return nullptr;
    }
    auto mode = ModeNamed(json["mode"].get<std::string>());
    if (!mode) {
        engine::Log::Error("{}: unknown batch mode {}", file.string(), json["mode"].dump());
        return nullptr;
    }
    auto batch = std::make_shared<ConfigBatch>();
    batch->mode = *mode;
    // One table that can't be loaded rejects the whole batch, so a batch is never returned half
    // filled. Tables keep the order of the file.
    for (const auto& name : json["configs"]) {
        auto table = name.is_string() ? ConfigBatch::LoadTable(name.get<std::string>()) : nullptr;
        if (!table) {
            engine::Log::Error("{}: cannot load table {}", file.string(), name.dump());
            return nullptr;
        }
        batch->configs.push_back(std::move(table));
    }
    return batch;
}

} // namespace

// A second registration under the same name replaces the first.
void ConfigBatch::RegisterTable(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

std::shared_ptr<BaseConfig> ConfigBatch::LoadTable(std::string_view name) {
    auto factory = Factories().find(name);
    if (factory == Factories().end()) {
        engine::Log::Error("No table class is registered as {}", name);
        return nullptr;
    }
    auto rows = engine::Resources::Load<engine::JsonTable>("Configs/" + std::string(name) + ".json");
    if (!rows) {
        return nullptr;
    }
    auto table = factory->second();
    // Set before Read, so the table already carries its source name while it reads the rows.
    table->DataSource = std::string(name);
    table->Read(*rows);
    return table;
}

std::shared_ptr<ConfigBatch> ConfigBatch::FromResources(std::string_view name) {
    return engine::Resources::Cached<ConfigBatch>("Configs/" + std::string(name) + ".json", "batch",
                                                  ReadBatch);
}

// Singleton makes each table its class's instance and then publishes it in the store, while Merge
// only adds to an existing instance. Normal changes nothing here: its tables are reached through
// configs.
void ConfigBatch::Load() {
    UserContext& store = UserContext::Instance();
    for (auto& table : configs) {
        if (mode == BatchMode::Merge) {
            table->Merge();
        } else if (mode == BatchMode::Singleton) {
            table->Singleton();
            table->Publish(store);
        }
    }
}

} // namespace Tolvane
