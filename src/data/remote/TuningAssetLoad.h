#pragma once

// Include only in source files: it brings in the JSON library.
#include "data/remote/TuningAsset.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Grimhollow::Config {

template <class T>
std::shared_ptr<T> LoadTuningAsset(std::string_view name) {
    std::string path = "Tuning/" + std::string(name) + ".json";
    return engine::Resources::Cached<T>(path, "tuning", [path](const std::filesystem::path& file) {
        auto asset = std::make_shared<T>();
        auto bytes = engine::ReadFileBytes(file);
        if (!bytes) {
            return asset;
        }
        auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        try {
            if (!json.is_object()) {
                throw std::invalid_argument("not a JSON object");
            }
            asset->Overwrite(json);
        } catch (const std::exception& failure) {
            engine::Log::Error("{}: {}", path, failure.what());
        }
        return asset;
    });
}

} // namespace Grimhollow::Config
