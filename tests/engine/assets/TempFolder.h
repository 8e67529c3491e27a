/*
 * Gives a running test its own directory under the system's temporary path and fills it with files
 * on request.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

/// A fresh folder named after the running test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               (std::string("grim_") + info->test_suite_name() + "_" + info->name());
        // A run that was killed never reached the destructor, so its leftovers go first.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path Write(std::string_view name, std::string_view text) const {
        auto file = path / name;
        // The name may hold subfolders, as in "a/b.txt".
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::filesystem::path path;
};
