#pragma once

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

/// A fresh world; systems are made with nothing playing, so each test drives them by hand.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override { engine::World::Reset(); }

public:
    static engine::ParticleSystem& MakeSystem(const char* name = "Effect", std::uint32_t seed = 7) {
        auto& system = engine::GameObject::Create(name).AddComponent<engine::ParticleSystem>();
        system.Stop(engine::ParticleStop::StopEmittingAndClear);
        system.seed = seed;
        return system;
    }

    /// Simulates `seconds` in steps of 1/60 s.
    static void Run(engine::ParticleSystem& system, double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            system.Simulate(1.0f / 60);
        }
    }
};
