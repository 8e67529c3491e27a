#pragma once

#include "../data/DataFixture.h"
#include "../lobby/ScriptedAds.h"
#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/tables/QuestConfig.h"
#include "engine/core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "lobby/menu/StartMenu.h"
#include "services/ads/AdsSystem.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/remote/FirebaseSystem.h"

/// The game's battle-pass side on the shipped tables: the lobby that unlocks the pass, the two managers, the
/// resource economy with the shipped tuning and an ad adapter, on a manual clock; a restart keeps the save
/// and forgets the process.
class BattlePassTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Tolvane::Ads::AdsSystem::SetServiceProvider(&ads);
        Launch();
    }
    void TearDown() override {
        Tolvane::Ads::AdsSystem::SetServiceProvider(nullptr);
        DataTest::TearDown();
    }

    /// A new process on the same save: the profile and the key-value store are read back.
    void Restart() {
        engine::World::Reset();
        save.reset();
        engine::KeyValueStore::Shared().Close();
        engine::KeyValueStore::Shared().Open(savePath.string());
        Launch();
    }

    void Launch() {
        Grimhollow::BattlePassManager::ResetState();
        Grimhollow::QuestManager::ResetState();
        Grimhollow::StartMenu::isEnableBP = true;
        Boot();
        auto& object = engine::GameObject::Create("Managers");
        object.AddComponent<Tolvane::FirebaseRemoteConfigManager>();
        services = std::make_unique<Tolvane::FirebaseSystem>();
        services->Setup();
        object.AddComponent<Grimhollow::PlayerResourceManager>();
        object.AddComponent<Grimhollow::BattlePassManager>();
        quests = &object.AddComponent<Grimhollow::QuestManager>();
        lobby = &engine::GameObject::Create("Lobby").AddComponent<Grimhollow::StartMenu>();
        Step(3);
    }

    /// The lobby is shown on the given day index; from day 5 on it starts the season.
    void ShowLobby(int dayIndex) {
        Grimhollow::UserData::CurrentWave().SetValue(dayIndex);
        lobby->Show();
        Step(3);
    }

    /// The wall clock moves on by whole days (the device slept; no frames ran).
    void PassDays(double days) { clock->ShiftWall(days * 86400); }

    static const Tolvane::QuestConfigData& Quest(const std::string& id) {
        return *Tolvane::QuestConfig::Instance()->Index_Id.at(id);
    }
    static Grimhollow::QuestGoal Goal(const std::string& id) { return Grimhollow::QuestManager::Goal(id); }
    static std::string Saved(const char* key) { return engine::KeyValueStore::Shared().GetString(key); }

    ScriptedAds ads;
    std::unique_ptr<Tolvane::FirebaseSystem> services;
    Grimhollow::QuestManager* quests = nullptr;
    Grimhollow::StartMenu* lobby = nullptr;
};
