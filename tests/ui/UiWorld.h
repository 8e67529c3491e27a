/*
 * Gives each interface test a freshly built world and a clock that moves only when the test asks.
 * SetUp clears the engine's shared state, seeds the user data, builds the interface with its
 * managers and runs one frame; TearDown fails the test if exceptions were logged since the build.
 * Tests move on through Step and Seconds.
 */
#pragma once

#include "battle/flow/BattleFlow.h"
#include "content/ui/UiPrefabs.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/UserAdsData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiInput.h"
#include "engine/widgets/UiSystem.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "ui/manager/BattleUiManager.h"

#include <gtest/gtest.h>

/// A world holding the interface as the first scene builds it, stepped frame by frame on a fake clock.
class UiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::Input::Get().Reset();
        engine::Input::Get().Attach();
        engine::UiInput::Reset();
        engine::UiSystem::Get().SetWindowSize(1280, 720);
        engine::Resources::SetSearchPath({GRIM_SOURCE_DIR "/assets", GRIM_BINARY_DIR "/generated"});
        // The screen names are static and outlive the world, so a name left by one test would be
        // seen by the next.
        Grimhollow::BattleUiManager::CurrentScreen.clear();
        Grimhollow::BattleUiManager::PrevScreen.clear();
        // A wave past the tutorial days keeps the overlay out of the way; tests of the tutorial
        // set their own wave after this.
        Grimhollow::UserData::CurrentWave().SetValue(5);
        Grimhollow::UserData::SoundVolume().SetValue(5);
        Grimhollow::UserData::AdsData().SetValue(std::make_shared<Grimhollow::UserData::UserAdsData>());
        content::ui::RegisterUiPrefabs();
        {
            engine::World::BuildScope scope;
            content::ui::BuildInterface();
            engine::GameObject::Create("BattleFlow").AddComponent<Grimhollow::BattleFlow>();
            engine::GameObject::Create("PlayerResourceManager")
                .AddComponent<Grimhollow::PlayerResourceManager>();
            // The shipped tuning: the bar from the third day on, x2 x3 x4 for a player of class 0.
            engine::GameObject::Create("RemoteConfig").AddComponent<Tolvane::FirebaseRemoteConfigManager>();
        }
        // Taken after building and before the first frame, so exceptions from that frame count
        // against the test while those from the build do not.
        exceptions_ = engine::Log::ExceptionCount();
        Step();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ExceptionCount(), exceptions_);
        engine::World::Reset();
    }
    /// Frames of 1/60 s of real time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The world is given the total time so far, not the length of a frame, so now_ must
            // only grow within a test.
            now_ += 1.0 / 60.0;
            engine::World::Get().Step(now_);
        }
    }
    static Grimhollow::BattleUiManager& ui() { return *Grimhollow::BattleUiManager::Instance(); }
    // Rounds to the nearest whole frame: 0.2 s is 12 frames and 0.5 s is 30.
    void Seconds(double seconds) { Step(int(seconds * 60.0 + 0.5)); }

private:
    double now_ = 0;
    int exceptions_ = 0;
};
