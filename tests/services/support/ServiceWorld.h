#pragma once

#include "engine/scene/World.h"
#include "framework/context/UserContext.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

/// A folder of its own for one test, removed at the end.
struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "grim-services-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    /// Each line of the file as JSON, members in file order; a line that is not JSON fails the parse.
    std::vector<nlohmann::ordered_json> JsonLines(const std::string& name) const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(path / name);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }
    std::filesystem::path path;
};

/// Steps the world `frames` times, `delta` real seconds apart, on a clock of its own.
inline void StepFrames(int frames, double delta = 1.0 / 60) {
    static double now = 0;
    for (int i = 0; i < frames; ++i) {
        now += delta;
        engine::World::Get().Step(now);
    }
}

/// Makes `table` its class's instance and publishes it, as the framework batch does at start-up.
template <class Table>
std::shared_ptr<Table> PublishTable(std::vector<typename Table::RowType> rows) {
    auto table = std::make_shared<Table>();
    table->dataArray = std::move(rows);
    table->BuildIndexers();
    table->Singleton();
    table->Publish(Tolvane::UserContext::Instance());
    return table;
}
