#pragma once

#include "engine/assets/SoundData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

/// A fresh world on a manual clock that the test moves by hand.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        auto manual = std::make_unique<engine::ManualClock>(0);
        clock = manual.get();
        engine::Clock::Install(std::move(manual));
    }
    void TearDown() override { engine::World::Reset(); }

    /// A sine tone of `seconds` at `rate`, mono, at half of full scale.
    static std::unique_ptr<engine::AudioClip> Tone(double seconds, int rate = 8000, double hertz = 440) {
        auto data = std::make_shared<engine::SoundData>();
        data->rate = rate;
        data->channels = 1;
        data->samples.resize(std::size_t(seconds * rate));
        for (std::size_t i = 0; i < data->samples.size(); ++i) {
            data->samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
        }
        return std::make_unique<engine::AudioClip>(std::move(data), "tone");
    }

    engine::ManualClock* clock = nullptr;
};
