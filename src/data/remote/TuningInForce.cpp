/*
 * Reads the manager's JSON back into typed records for the data layer and passes changed day rows
 * on to the day table. GameData keeps one cached record and rebuilds it when the text differs;
 * FollowRemoteDays reacts to the manager's change event and sends the rows through
 * RemoteConfigApply.
 */
#include "data/remote/TuningInForce.h"

#include "data/remote/BattleWaveConfigSO.h"
#include "data/remote/GameDataConfig.h"
#include "data/remote/RemoteConfigApply.h"
#include "engine/core/Log.h"
#include "services/remote/FirebaseRemoteConfigManager.h"

#include <nlohmann/json.hpp>

namespace Grimhollow::Config {
namespace {

using Manager = Tolvane::FirebaseRemoteConfigManager;

// The last text read and its record. Comparing the texts costs no allocation, so the frame readers can
// ask every frame; reading back happens once per change.
struct ReadBack {
    nlohmann::json text;
    std::shared_ptr<GameDataConfig> record;
};

} // namespace

bool TuningInForce::HasConfig() {
    Manager* manager = Manager::Instance();
    return manager != nullptr && manager->HasConfig();
}

const GameDataConfig* TuningInForce::GameData() {
    static ReadBack cache;
    Manager* manager = Manager::Instance();
    if (manager == nullptr || !manager->GameDataConfig().is_object()) {
        return nullptr;
    }
    const nlohmann::json& text = manager->GameDataConfig();
    if (!cache.record || text != cache.text) {
        try {
            auto record = std::make_shared<GameDataConfig>();
            from_json(text, *record);
            // Replacing the record frees the previous one, so a pointer returned earlier must not
            // be kept across calls.
            cache = {text, std::move(record)};
        } catch (const std::exception& failure) {
            engine::Log::Error("GameDataConfig in force is unreadable, the last one stays: {}",
                               failure.what());
            // With an earlier record held, remembering the unreadable text stops it from being
            // read and logged again on each call.
            cache.text = text;
        }
    }
    return cache.record.get();
}

engine::Disposable TuningInForce::FollowRemoteDays() {
    Manager* manager = Manager::Instance();
    if (manager == nullptr) {
        return {};
    }
    return manager->OnConfigChanged().Subscribe([](const std::string& key) {
        // Looked up again for each event, since the subscription may outlive the manager it was
        // made on.
        Manager* inForce = Manager::Instance();
        if (key == Manager::BATTLE_WAVE_CONFIG && inForce != nullptr) {
            RemoteConfigApply::BattleWave(inForce->BattleWaveConfig().dump(), BattleWaveConfigSO::Builtin());
        }
    });
}

} // namespace Grimhollow::Config
