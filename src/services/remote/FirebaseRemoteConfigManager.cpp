#include "services/remote/FirebaseRemoteConfigManager.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "sdk/appservices/IAppServicesSdk.h"
#include "services/remote/CanvasCheckUpdate.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"
#include "services/remote/RemoteValueRules.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Tolvane {

std::function<void(const std::vector<int>&)> FirebaseRemoteConfigManager::adsGunRequirementHook;

namespace {

constexpr const char* DefaultsResource = "Tuning/RemoteConfigDefaults.json";

using Rule = std::optional<std::string> (*)(const nlohmann::json&);

const std::map<std::string, Rule>& Rules() {
    static const std::map<std::string, Rule> rules{
        {FirebaseRemoteConfigManager::GAME_DATA_CONFIG, &RemoteValueRules::CheckGameDataConfig},
        {FirebaseRemoteConfigManager::ADS_BATTLE_PASS_CONFIG, &RemoteValueRules::CheckAdsBattlePassConfig},
        {FirebaseRemoteConfigManager::ADS_RESURRECT_CONFIG, &RemoteValueRules::CheckAdsResurrectConfig},
        {FirebaseRemoteConfigManager::ADS_BANNER_CONFIG, &RemoteValueRules::CheckAdsBannerConfig},
        {FirebaseRemoteConfigManager::BATTLE_WAVE_CONFIG, &RemoteValueRules::CheckBattleWaveConfig},
        {FirebaseRemoteConfigManager::ADS_GUN_CONFIG, &RemoteValueRules::CheckAdsGunConfig},
    };
    return rules;
}

nlohmann::json ReadDefaults() {
    auto path = engine::Resources::Find(DefaultsResource);
    auto bytes = path ? engine::ReadFileBytes(*path) : std::nullopt;
    if (!bytes) {
        engine::Log::Error("{}: missing; the game has no built-in tuning", DefaultsResource);
        return nlohmann::json::object();
    }
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("{}: not one JSON object", DefaultsResource);
        return nlohmann::json::object();
    }
    for (const auto& [key, rule] : Rules()) {
        if (!json.contains(key)) {
            engine::Log::Error("{}: no {}", DefaultsResource, key);
        } else if (auto fault = rule(json[key])) {
            engine::Log::Error("{}: {}: {}", DefaultsResource, key, *fault);
        }
    }
    return json;
}

} // namespace

struct FirebaseRemoteConfigManager::Records {
    nlohmann::json inForce = nlohmann::json::object();
    const nlohmann::json& Get(const char* key) const {
        static const nlohmann::json none;
        auto found = inForce.find(key);
        return found == inForce.end() ? none : *found;
    }
};

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager() : records_(std::make_unique<Records>()) {}

FirebaseRemoteConfigManager::~FirebaseRemoteConfigManager() = default;

const nlohmann::json& FirebaseRemoteConfigManager::GameDataConfig() const {
    return records_->Get(GAME_DATA_CONFIG);
}
const nlohmann::json& FirebaseRemoteConfigManager::AdsGunConfig() const {
    return records_->Get(ADS_GUN_CONFIG);
}
const nlohmann::json& FirebaseRemoteConfigManager::AdsBattlePassConfigSO() const {
    return records_->Get(ADS_BATTLE_PASS_CONFIG);
}
const nlohmann::json& FirebaseRemoteConfigManager::AdsResurrectConfig() const {
    return records_->Get(ADS_RESURRECT_CONFIG);
}
const nlohmann::json& FirebaseRemoteConfigManager::AdsBannerConfig() const {
    return records_->Get(ADS_BANNER_CONFIG);
}
const nlohmann::json& FirebaseRemoteConfigManager::BattleWaveConfig() const {
    return records_->Get(BATTLE_WAVE_CONFIG);
}

bool FirebaseRemoteConfigManager::PlaceOnTop() const {
    return AdsBannerConfig().value("PlaceOnTop", false);
}

std::optional<int> FirebaseRemoteConfigManager::AdsRequiredToUnlock(int gunId) const {
    const nlohmann::json& config = AdsGunConfig();
    if (!config.contains("data") || !config["data"].contains("listAdsGuns")) {
        return std::nullopt;
    }
    for (const auto& gun : config["data"]["listAdsGuns"]) {
        if (gun.value("id", 0) == gunId) {
            return gun.value("adsRequired", 0);
        }
    }
    return std::nullopt;
}

void FirebaseRemoteConfigManager::OnCreated() {
    GlobalReference::OnCreated();
    records_->inForce = ReadDefaults();
    storeType_ = records_->inForce.value(WEAPON_STORE_CONFIG, 0);
    changed_.OnNext(GAME_DATA_CONFIG);
}

void FirebaseRemoteConfigManager::OnStart() {
    Run(WaitForServices());
}

void FirebaseRemoteConfigManager::OnDestroyed() {
    if (auto* remote = FirebaseRemoteConfigSystem::Instance(); remote != nullptr && fetchHook_ != 0) {
        remote->OnFetchComplete.Disconnect(fetchHook_);
    }
}

engine::Routine FirebaseRemoteConfigManager::WaitForServices() {
    co_await engine::Until{[] {
        auto* services = FirebaseSystem::Instance();
        return services != nullptr && (services->IsReady() || services->HasFinishedCheck());
    }};
    if (!FirebaseSystem::Instance()->IsReady()) {
        // The services cannot start: the built-in values are the ones in force for this run.
        SetupAdsConfig();
        hasConfig_ = true;
        co_return;
    }
    SetDefaultValues();
}

void FirebaseRemoteConfigManager::SetDefaultValues() {
    std::map<std::string, std::string> defaults{
        {GAME_DATA_CONFIG, GameDataConfig().dump()},
        {UPDATE_VERSION_CHECK, "false"},
        {ADS_BATTLE_PASS_CONFIG, AdsBattlePassConfigSO().dump()},
        {ADS_GUN_CONFIG, AdsGunConfig().dump()},
    };
    SetupAdsConfig();
    sdk::IAppServicesSdk::Current().SetDefaults(std::move(defaults), [this] {
        hasConfig_ = true;
        if (auto* remote = FirebaseRemoteConfigSystem::Instance()) {
            fetchHook_ = remote->OnFetchComplete.Connect([this] { Handle_OnFetchComplete(); });
            remote->FetchData();
        }
    });
}

void FirebaseRemoteConfigManager::Handle_OnFetchComplete() {
    engine::Log::Info("<color=green>Firebase Remote fetch completed.</color>");
    GetConfigs();
}

void FirebaseRemoteConfigManager::GetConfigs() {
    auto* remote = FirebaseRemoteConfigSystem::Instance();
    if (remote->GetRemoteConfigBool(UPDATE_VERSION_CHECK).value_or(false) && _canvasUpdate) {
        _canvasUpdate->Show();
    }
    if (!remote->GetRemoteConfigBool(ALLOW_REMOTE_CONFIG).value_or(false)) {
        return;
    }
    ApplyRecord(GAME_DATA_CONFIG, false);
    ApplyRecord(ADS_BATTLE_PASS_CONFIG, true);
    ApplyRecord(ADS_RESURRECT_CONFIG, true);
    ApplyRecord(ADS_BANNER_CONFIG, true);
    ApplyRecord(BATTLE_WAVE_CONFIG, false);
    ApplyRecord(ADS_GUN_CONFIG, true);
    ApplyStoreType();
    hasConfig_ = true;
    SetupAdsConfig();
}

void FirebaseRemoteConfigManager::ApplyRecord(const char* key, bool overwrite) {
    auto text = FirebaseRemoteConfigSystem::Instance()->GetRemoteConfigString(key);
    if (!text) {
        return;
    }
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Warning("Remote {} refused: not JSON; the value in force stays", key);
        return;
    }
    nlohmann::json candidate = parsed;
    if (overwrite && parsed.is_object() && records_->Get(key).is_object()) {
        candidate = records_->Get(key);
        for (const auto& [member, value] : parsed.items()) {
            candidate[member] = value;
        }
    }
    if (auto fault = Rules().at(key)(candidate)) {
        engine::Log::Warning("Remote {} refused: {}; the value in force stays", key, *fault);
        return;
    }
    records_->inForce[key] = std::move(candidate);
    changed_.OnNext(key);
}

void FirebaseRemoteConfigManager::ApplyStoreType() {
    auto* remote = FirebaseRemoteConfigSystem::Instance();
    if (!remote->HasKey(WEAPON_STORE_CONFIG)) {
        return;
    }
    auto value = remote->GetRemoteConfigLong(WEAPON_STORE_CONFIG);
    auto fault = value ? RemoteValueRules::CheckWeaponStoreType(*value)
                       : std::optional<std::string>("not a whole number");
    if (fault) {
        engine::Log::Warning("Remote {} refused: {}; the value in force stays", WEAPON_STORE_CONFIG, *fault);
        return;
    }
    storeType_ = static_cast<int>(*value);
    changed_.OnNext(WEAPON_STORE_CONFIG);
}

void FirebaseRemoteConfigManager::SetupAdsConfig() {
    std::vector<int> ids;
    const nlohmann::json& config = AdsGunConfig();
    if (config.contains("data") && config["data"].contains("listAdsGuns")) {
        for (const auto& gun : config["data"]["listAdsGuns"]) {
            ids.push_back(gun.value("id", 0));
        }
    }
    if (adsGunRequirementHook) {
        adsGunRequirementHook(ids);
    }
    changed_.OnNext(ADS_GUN_CONFIG);
}

} // namespace Tolvane
