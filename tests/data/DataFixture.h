/*
 * Isolates each data test from the one before it: SetUp replaces the clock, world, user context
 * and save file, and TearDown closes and deletes what was opened. SetUp only registers the tables;
 * a test that needs their content calls Boot afterwards. Time moves only when a test advances the
 * manual clock, directly or through Step.
 */
#pragma once

#include "data/UserData.h"
#include "data/tables/GameTables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/UserContext.h"
#include "framework/save/ConfigProperty.h"
#include "framework/save/LocalSaveSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

/// A fresh store and world over the shipped assets, on a manual clock, with the log captured.
class DataTest : public ::testing::Test {
protected:
    // 5 March 2026, 14:00 local, an hour east of UTC.
    static constexpr engine::Ticks Start = 639'083'160'000'000'000;
    // Start is local time, so the clock is given Start minus this offset as UTC: 13:00 UTC for
    // 14:00 local.
    static constexpr engine::Ticks Offset = 3600 * engine::TicksPerSecond;

    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        listener = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        auto owned = std::make_unique<engine::ManualClock>(Start - Offset, Offset);
        clock = owned.get();
        engine::Clock::Install(std::move(owned));
        engine::World::Reset();
        Tolvane::UserContext::ResetForTests();
        engine::Resources::SetSearchPath({std::filesystem::path(GRIM_SOURCE_DIR) / "assets"});
        Grimhollow::RegisterGameTables();
        Tolvane::ConfigBatch::RegisterTable<Tolvane::ConfigProperty>("ConfigProperty");
        // The process id keeps test processes running side by side out of each other's store. A
        // leftover file of the same name is removed before opening, so the store starts empty.
        savePath = std::filesystem::temp_directory_path() / ("data-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(savePath);
        engine::KeyValueStore::Shared().Open(savePath.string());
    }
    void TearDown() override {
        // The save system is released first, while the world and the store are still there.
        save.reset();
        engine::World::Reset();
        engine::KeyValueStore::Shared().Close();
        std::filesystem::remove(savePath);
        // The listener captures this fixture, so it must not outlive it.
        engine::Log::RemoveListener(listener);
    }

    /// Start-up as the game does it: profile defaults, the game batch, the saved-property table, the save.
    void Boot() {
        Grimhollow::UserData::SetDefaultConfig();
        LoadBatch("TolProjectConfigBatch");
        auto table = Tolvane::ConfigBatch::LoadTable("ConfigProperty");
        ASSERT_TRUE(table);
        Tolvane::ConfigBatch{Tolvane::ConfigBatch::BatchMode::Singleton, {table}}.Load();
        save = std::make_unique<Tolvane::LocalSaveSystem>();
        save->Setup();
    }
    static void LoadBatch(const char* name) {
        auto batch = Tolvane::ConfigBatch::FromResources(name);
        ASSERT_TRUE(batch) << name;
        batch->Load();
    }
    // The clock moves before the world steps, so each frame sees its new time. Step(3) covers 0.05
    // seconds.
    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(seconds);
            engine::World::Get().Step(clock->MonotonicSeconds());
        }
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : log) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Borrowed: ownership went to engine::Clock in SetUp.
    engine::ManualClock* clock = nullptr;
    std::vector<std::string> log;
    int listener = 0;
    std::filesystem::path savePath;
    std::unique_ptr<Tolvane::LocalSaveSystem> save;
};
