#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// Collects the log's lines while alive, so that tests can check that an error names its place.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEchoToStderr(false);
        id_ = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }

    bool Contains(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    int id_;
};
