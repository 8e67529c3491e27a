/*
 * Holds the game's tuning as JSON records and replaces them with remote values that pass the
 * checks. OnCreated loads the built-in records, then OnStart launches WaitForServices, which
 * either settles on them or registers defaults and starts a fetch. A completed fetch runs
 * GetConfigs, which applies the keys one after another. A key goes out on changed_ only after its
 * value is stored, so a listener that reads back sees the new one.
 */
#include "services/remote/FirebaseRemoteConfigManager.h"

#include "data/UserData.h"
#include "data/profile/AdsGunRequirementLeft.h"
#include "data/profile/WeaponList.h"
#include "data/remote/AdsBannerConfig.h"
#include "data/remote/AdsBattlePassConfigSO.h"
#include "data/remote/AdsGunConfig.h"
#include "data/remote/AdsResurrectConfigSO.h"
#include "data/remote/BattleWaveConfigSO.h"
#include "data/remote/ConfigRules.h"
#include "data/remote/RemoteConfigApply.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "sdk/appservices/IAppServicesSdk.h"
#include "services/remote/CanvasCheckUpdate.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <map>

namespace Tolvane {

namespace {

constexpr const char* DefaultsResource = "Tuning/RemoteConfigDefaults.json";

namespace Config = Grimhollow::Config;

// Each check runs the data layer's reading and rules on a scratch record, which logs what it refuses.
bool AcceptGameData(const std::string& text) {
    return Config::RemoteConfigApply::GameData(text) != nullptr;
}

// The apply function is a template argument, so each asset type yields a plain function with the
// signature ApplyRecord expects. The scratch asset is thrown away; only the verdict counts.
template <class Asset, bool (*Apply)(std::string_view, Asset&)>
bool AcceptAsset(const std::string& text) {
    Asset scratch;
    return Apply(text, scratch);
}

// The candidate is in the asset's form, the list record under "data"; the data layer's rules judge the
// list itself.
bool AcceptAdsGuns(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing by name throws on a value such as a number or a list, so each
    // level is checked before the next. An absent member reads as null here and fails the same
    // test as one of the wrong type.
    if (!json.is_object() || !json["data"].is_object() || !json["data"]["listAdsGuns"].is_array()) {
        engine::Log::Error(
            "Remote value AdsGunConfig refused, the value in force stays: no listAdsGuns list");
        return false;
    }
    return AcceptAsset<Config::AdsGunConfig, &Config::RemoteConfigApply::AdsGun>(text);
}

bool AcceptDays(const std::string& text) {
    std::vector<Tolvane::BattleWaveConfigData> rows;
    int errors = 0;
    Config::ConfigRules::Problems problems;
    try {
        rows = Config::BattleWaveConfigSO::ParseRows(text, errors);
        problems = Config::ConfigRules::Days(rows);
    } catch (const std::exception& failure) {
        // A parsing exception becomes one more reason to refuse, so it cannot stop GetConfigs
        // before the remaining keys.
        problems.push_back(failure.what());
    }
    if (errors > 0) {
        problems.push_back(fmt::format("{} unreadable fields", errors));
    }
    if (!problems.empty()) {
        engine::Log::Error("Remote value BattleWaveConfig refused, the value in force stays: {}",
                           fmt::join(problems, "; "));
    }
    return problems.empty();
}

nlohmann::json ReadDefaults() {
    auto path = engine::Resources::Find(DefaultsResource);
    auto bytes = path ? engine::ReadFileBytes(*path) : std::nullopt;
    if (!bytes) {
        engine::Log::Error("{}: missing; the game has no built-in tuning", DefaultsResource);
        // An empty object, not null, keeps the member lookups on inForce working when the file
        // cannot be used.
        return nlohmann::json::object();
    }
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("{}: not one JSON object", DefaultsResource);
        return nlohmann::json::object();
    }
    return json;
}

} // namespace

struct FirebaseRemoteConfigManager::Records {
    nlohmann::json inForce = nlohmann::json::object();
    const nlohmann::json& Get(const char* key) const {
        // Static, so that the reference returned for an absent key stays valid. Callers get a null
        // value in that case.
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
    // contains() is false on a null value, so an absent record also ends here.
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
    // A hook of 0 means that the fetch signal was never connected.
    if (auto* remote = FirebaseRemoteConfigSystem::Instance(); remote != nullptr && fetchHook_ != 0) {
        remote->OnFetchComplete.Disconnect(fetchHook_);
    }
}

engine::Routine FirebaseRemoteConfigManager::WaitForServices() {
    co_await engine::Until{[] {
        auto* services = FirebaseSystem::Instance();
        // A finished check ends the wait even when the services failed; otherwise the routine
        // would wait forever on a device that cannot start them.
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
        // The key holds the list record itself ({"listAdsGuns": [...]}), not the asset around it.
        {ADS_GUN_CONFIG, AdsGunConfig().value("data", nlohmann::json::object()).dump()},
    };
    SetupAdsConfig();
    // The fetch waits for the defaults to be registered. The handler is connected before
    // FetchData, so a completion raised inside that call is not missed.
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
    // Checked before the permission below, so the update prompt can appear even when remote tuning
    // is switched off.
    if (remote->GetRemoteConfigBool(UPDATE_VERSION_CHECK).value_or(false) && _canvasUpdate) {
        _canvasUpdate->Show();
    }
    if (!remote->GetRemoteConfigBool(ALLOW_REMOTE_CONFIG).value_or(false)) {
        // The built-in values stay, and hasConfig_ was already set when the defaults were
        // registered.
        return;
    }
    // With false the remote text replaces the whole record; with true it is merged over the record
    // in force.
    ApplyRecord(GAME_DATA_CONFIG, false, &AcceptGameData);
    ApplyRecord(ADS_BATTLE_PASS_CONFIG, true,
                &AcceptAsset<Config::AdsBattlePassConfigSO, &Config::RemoteConfigApply::AdsBattlePass>);
    ApplyRecord(ADS_RESURRECT_CONFIG, true,
                &AcceptAsset<Config::AdsResurrectConfigSO, &Config::RemoteConfigApply::AdsResurrect>);
    ApplyRecord(ADS_BANNER_CONFIG, true,
                &AcceptAsset<Config::AdsBannerConfig, &Config::RemoteConfigApply::AdsBanner>);
    ApplyRecord(BATTLE_WAVE_CONFIG, false, &AcceptDays);
    ApplyRecord(ADS_GUN_CONFIG, true, &AcceptAdsGuns);
    ApplyStoreType();
    hasConfig_ = true;
    SetupAdsConfig();
}

void FirebaseRemoteConfigManager::ApplyRecord(const char* key, bool overwrite,
                                              bool (*accept)(const std::string& candidate)) {
    auto text = FirebaseRemoteConfigSystem::Instance()->GetRemoteConfigString(key);
    if (!text) {
        return;
    }
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Warning("Remote {} refused: not JSON; the value in force stays", key);
        return;
    }
    // The remote key holds the bare list record, while the readers here look under "data".
    // Wrapping it before the merge lets both sides share one shape.
    if (std::string_view(key) == ADS_GUN_CONFIG && parsed.is_object()) {
        parsed = {{"data", std::move(parsed)}}; // held in force in the asset's form
    }
    nlohmann::json candidate = parsed;
    if (overwrite && parsed.is_object() && records_->Get(key).is_object()) {
        candidate = records_->Get(key);
        // The merge goes one level deep. With {"a":1,"b":{"x":1,"y":2}} in force, a remote
        // {"b":{"x":5}} gives {"a":1,"b":{"x":5}}: "a" stays, "y" is lost. For the gun record this
        // means that "data" is replaced as a whole.
        for (const auto& [member, value] : parsed.items()) {
            candidate[member] = value;
        }
    }
    // The merged result is judged, not the remote text alone, since members kept from the old
    // record must fit the new ones. The candidate is a copy, so a refusal leaves the record in
    // force untouched.
    if (!accept(candidate.dump())) {
        return;
    }
    records_->inForce[key] = std::move(candidate);
    changed_.OnNext(key);
}

void FirebaseRemoteConfigManager::ApplyStoreType() {
    auto* remote = FirebaseRemoteConfigSystem::Instance();
    // An absent key is normal and passes silently; one that is present but unreadable is logged as
    // refused below.
    if (!remote->HasKey(WEAPON_STORE_CONFIG)) {
        return;
    }
    auto value = remote->GetRemoteConfigLong(WEAPON_STORE_CONFIG);
    auto problems = value ? Config::ConfigRules::WeaponStore(*value)
                          : Config::ConfigRules::Problems{"not a whole number"};
    if (!problems.empty()) {
        engine::Log::Error("Remote value {} refused, the value in force stays: {}", WEAPON_STORE_CONFIG,
                           fmt::join(problems, "; "));
        return;
    }
    // Only storeType_ changes; the entry in inForce keeps the built-in value, so read the type
    // through StoreType().
    storeType_ = static_cast<int>(*value);
    changed_.OnNext(WEAPON_STORE_CONFIG);
}

// Gives each listed gun that the player does not own, meaning level 0, a starting count of 0 and
// leaves existing counts alone. It runs again after a fetch because the remote list may name new
// guns.
void FirebaseRemoteConfigManager::SetupAdsConfig() {
    const nlohmann::json& config = AdsGunConfig();
    auto left = Grimhollow::UserData::AdsGunRequirementLeft().Value();
    auto weapons = Grimhollow::UserData::WeaponList().Value();
    if (left && weapons && config.contains("data") && config["data"].contains("listAdsGuns")) {
        for (const auto& gun : config["data"]["listAdsGuns"]) {
            int id = gun.value("id", 0);
            // In memory only: the profile saves the record the next time it is raised.
            if (!left->dictGunAdsRequired.contains(id) && weapons->GetWeapon(id).level == 0) {
                left->dictGunAdsRequired[id] = 0;
            }
        }
    }
    // Raised even when no count was added. A fetch that replaces the gun record therefore
    // announces this key twice, first from ApplyRecord and then here, so listeners must tolerate
    // repeats.
    changed_.OnNext(ADS_GUN_CONFIG);
}

} // namespace Tolvane
