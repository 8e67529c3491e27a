/*
 * Gives the body of LoadTuningAsset: the cache is asked for the asset, and on a load the lambda
 * constructs it, parses the file, picks the member and lets the asset's own Overwrite fill it.
 */
#pragma once

// Include only in source files: it brings in the JSON library.
#include "data/remote/TuningAsset.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Grimhollow::Config {

template <class T>
std::shared_ptr<T> LoadTuningAsset(std::string_view resource, std::string_view member) {
    std::string where = std::string(resource) + (member.empty() ? "" : ": " + std::string(member));
    // The lambda holds its own strings, so it does not depend on the storage behind the two views.
    return engine::Resources::Cached<T>(
        resource, member, [where, member = std::string(member)](const auto& file) {
            auto asset = std::make_shared<T>();
            auto bytes = engine::ReadFileBytes(file);
            if (!bytes) {
                return asset;
            }
            // With exceptions off, bad text gives a discarded value, which fails both tests below
            // and ends in the "missing" error.
            auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
            try {
                if (!member.empty() && json.is_object() && json.contains(member)) {
                    // The assignment takes its argument by value, so the member is copied out
                    // before the document around it is replaced.
                    json = json.at(member);
                } else if (!member.empty() || json.is_discarded()) {
                    throw std::invalid_argument("missing");
                }
                asset->Overwrite(json);
            } catch (const std::exception& failure) {
                engine::Log::Error("{}: {}", where, failure.what());
            }
            return asset;
        });
}

} // namespace Grimhollow::Config
