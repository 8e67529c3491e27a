#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A fresh world on a manual clock, stepped at a fixed rate.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        exceptionsBefore = engine::Log::ExceptionCount();
    }
    void TearDown() override { engine::World::Reset(); }

    /// Steps `frames` frames of `seconds` each.
    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            now += seconds;
            engine::World::Get().Step(now);
        }
    }
    int NewExceptions() const { return engine::Log::ExceptionCount() - exceptionsBefore; }

    double now = 0;
    int exceptionsBefore = 0;
};

/// Records each hook it receives into a shared journal, as "name.Hook".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};
