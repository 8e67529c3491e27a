/*
 * Appends each event as a JSON line, opening the file anew each time and rotating it by size
 * first.
 */
#include "sdk/analytics/EventFile.h"

#include "engine/core/Log.h"
#include "sdk/SdkEnvironment.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace sdk {

std::string EventFile::Path() const {
    const std::string& folder = SdkEnvironment::DataFolder();
    return folder.empty() ? std::string() : folder + "/analytics/" + fileName_;
}

void EventFile::Append(const std::string& name, const nlohmann::ordered_json& params) {
    std::string path = Path();
    if (path.empty()) {
        return;
    }
    nlohmann::ordered_json line = {{"name", name}, {"params", params}};
    // An indent of -1 keeps the object on one line, which the one-event-a-line format needs.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Must come before the file is opened, so that this event goes into the new file.
    RotateIfFull(path);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << text << '\n';
    // Warns once per EventFile, not at every event.
    if (!file && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Warning("{}: cannot append analytics events", path);
    }
}

void EventFile::RotateIfFull(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // A file that does not exist yet gives an error here and needs no rotation.
    if (error || static_cast<std::int64_t>(size) < maxBytes) {
        return;
    }
    std::filesystem::rename(path, path + ".1", error);
}

} // namespace sdk
