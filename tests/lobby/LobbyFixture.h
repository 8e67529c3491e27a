#pragma once

#include "ScriptedAds.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/UserAdsData.h"
#include "data/profile/UserEventsScheduled.h"
#include "data/profile/WeaponList.h"
#include "data/tables/GunConfig.h"
#include "data/tables/GunUpgradeConfig.h"
#include "data/texts/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "services/ads/AdsSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

/// A new player's profile, a resource manager with known store and energy rules, a small gun table
/// and a wall clock that moves only with the frames the test steps.
class LobbyTest : public ::testing::Test {
public:
    static constexpr engine::Ticks Start = 639'000'000'000'000'000; // a morning in 2026, local = UTC

protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::Log::SetEchoToStderr(std::getenv("LOBBY_ECHO") != nullptr);
        auto clock = std::make_unique<engine::ManualClock>(Start);
        clock_ = clock.get();
        engine::Clock::Install(std::move(clock));
        Grimhollow::UserData::SetDefaultConfig();
        Tolvane::Ads::AdsSystem::SetServiceProvider(&ads);
        BuildGuns();
        engine::World::BuildScope scope;
        resources = &engine::GameObject::Create("PlayerResourceManager")
                         .AddComponent<Grimhollow::PlayerResourceManager>();
        resources->storeConfig.GoldFreePack = {3, 5, 200}; // 3 a day, 5 minutes apart, 200 gold
        resources->storeConfig.DiamondFreePack = {2, 30, 5};
        resources->energyConfig.CostPerGame = 5;
        resources->energyConfig.MaxEnergy = 20;
        resources->energyConfig.ChargeTime = 10;
        Grimhollow::UserData::AdsData().Value()->SetDefaultAds(3, 3, 2);
        exceptions_ = engine::Log::ExceptionCount();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ExceptionCount(), exceptions_);
        Tolvane::Ads::AdsSystem::SetServiceProvider(nullptr);
        engine::World::Reset();
    }
    /// Frames of 1/60 s; the wall clock moves with them.
    void Seconds(double seconds) {
        for (int frames = int(seconds * 60 + 0.5); frames > 0; --frames) {
            clock_->Advance(1.0 / 60);
            engine::World::Get().Step(clock_->MonotonicSeconds());
        }
    }
    /// The wall clock jumps, then one frame runs.
    void Wait(double seconds) {
        clock_->Advance(seconds);
        Seconds(1.0 / 60);
    }
    static int Level(int gunId) { return Grimhollow::UserData::WeaponList().Value()->GetWeapon(gunId).level; }

    ScriptedAds ads;
    Grimhollow::PlayerResourceManager* resources = nullptr;

private:
    /// Guns 1 to 6, one of each slot and two more mains; three levels each at rising prices.
    static void BuildGuns() {
        using Grimhollow::GunType;
        auto guns = std::make_shared<Tolvane::GunConfig>();
        const GunType types[] = {GunType::Main,  GunType::Melee, GunType::Special,
                                 GunType::Heavy, GunType::Main,  GunType::Main};
        for (int id = 1; id <= 6; ++id) {
            Tolvane::GunConfigData row;
            row.GunID = id;
            row.GunType = types[id - 1];
            row.UnlockOnMission = id <= 2 ? 0 : id * 2;
            guns->dataArray.push_back(row);
        }
        guns->BuildIndexers();
        guns->BuildGroups();
        guns->Singleton();
        auto upgrades = std::make_shared<Tolvane::GunUpgradeConfig>();
        for (int id = 1; id <= 6; ++id) {
            for (int level = 1; level <= 3; ++level) {
                Tolvane::GunUpgradeConfigData row;
                row.UpgradeID = id * 10 + level;
                row.GunID = id;
                row.GunLevel = level;
                row.GoldPrice = 1000 * level;
                row.DiamondPrice = 10 * level;
                row.Damage = 20 + 5 * level;
                row.FireRateInRpm = 300;
                row.ClipSize = 10 + level;
                row.ReloadTime = 2000 - 100 * level;
                row.TotalAmmoInWave = 60;
                upgrades->dataArray.push_back(row);
            }
        }
        upgrades->Singleton();
    }

protected:
    /// The shipped assets' texts and pictures, read in English, for tests that check what a card says.
    static void UseShippedAssetsInEnglish() {
        engine::Resources::SetSearchPath({GRIM_SOURCE_DIR "/assets"});
        Ultility::Localization::Localization::Instance().LocalizationLanguage(
            Language::ELocalizationLanguage::en);
    }

private:
    engine::ManualClock* clock_ = nullptr;
    int exceptions_ = 0;
};
