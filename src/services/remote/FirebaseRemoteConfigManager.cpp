#include "services/remote/FirebaseRemoteConfigManager.h"

#include "data/UserData.h"
#include "data/profile/AdsGunRequirementLeft.h"
#include "data/profile/WeaponList.h"
#include "data/remote/AdsBannerConfig.h"
#include "data/remote/AdsBattlePassConfigSO.h"
#include "data/remote/AdsResurrectConfigSO.h"
#include "data/remote/BattleWaveConfigSO.h"
#include "data/remote/GameDataConfigSO.h"
#include "data/remote/RemoteConfigApply.h"
#include "engine/core/Log.h"
#include "sdk/appservices/IAppServicesSdk.h"
#include "services/remote/CanvasCheckUpdate.h"
#include "services/remote/FirebaseRemoteConfigSystem.h"
#include "services/remote/FirebaseSystem.h"

#include <map>

namespace Grimhollow {

using Tolvane::FirebaseRemoteConfigSystem;
using Tolvane::FirebaseSystem;

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager() = default;
FirebaseRemoteConfigManager::~FirebaseRemoteConfigManager() = default;

std::optional<int> FirebaseRemoteConfigManager::AdsRequiredToUnlock(int gunId) const {
    auto config = AdsGunConfig.Value();
    return config ? config->data.AdsRequired(gunId) : std::nullopt;
}

void FirebaseRemoteConfigManager::OnCreated() {
    GlobalReference::OnCreated();
    _gameDataConfigSO = Config::GameDataConfigSO::Builtin();
    _adsBattlePassConfigSO = Config::AdsBattlePassConfigSO::Builtin();
    _adsResurrectConfig = Config::AdsResurrectConfigSO::Builtin();
    _adsBannerConfig = Config::AdsBannerConfig::Builtin();
    _battleWaveConfigSO = &Config::BattleWaveConfigSO::Builtin();
    _adsGunConfig = Config::AdsGunConfig::Builtin();
    _weaponStoreConfig = Config::WeaponStoreConfigSO::Builtin();
    GameDataConfig.SetValue(_gameDataConfigSO->data);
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
        // The app services cannot start: the built-in values are in force for this run.
        StoreType.SetValue(_weaponStoreConfig->weaponStoreType);
        SetupAdsConfig();
        HasConfig = true;
        co_return;
    }
    SetDefaultValues();
}

void FirebaseRemoteConfigManager::SetDefaultValues() {
    std::map<std::string, std::string> defaults{
        {GAME_DATA_CONFIG, GameDataConfig.Value()->ToJSON()},
        {UPDATE_VERSION_CHECK, "false"},
        {ADS_BATTLE_PASS_CONFIG, _adsBattlePassConfigSO->ToJSON()},
        {ADS_GUN_CONFIG, _adsGunConfig->ToJSON()},
    };
    StoreType.SetValue(_weaponStoreConfig->weaponStoreType);
    SetupAdsConfig();
    sdk::IAppServicesSdk::Current().SetDefaults(std::move(defaults), [this] {
        HasConfig = true;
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
    auto text = [remote](const char* key) { return remote->GetRemoteConfigString(key); };
    if (remote->GetRemoteConfigBool(UPDATE_VERSION_CHECK).value_or(false) && _canvasUpdate) {
        _canvasUpdate->Show();
    }
    if (!remote->GetRemoteConfigBool(ALLOW_REMOTE_CONFIG).value_or(false)) {
        return;
    }
    if (auto value = text(GAME_DATA_CONFIG)) {
        if (auto record = Config::RemoteConfigApply::GameData(*value)) {
            GameDataConfig.SetValue(record);
        }
    }
    if (auto value = text(ADS_BATTLE_PASS_CONFIG)) {
        Config::RemoteConfigApply::AdsBattlePass(*value, *_adsBattlePassConfigSO);
    }
    if (auto value = text(ADS_RESURRECT_CONFIG)) {
        Config::RemoteConfigApply::AdsResurrect(*value, *_adsResurrectConfig);
    }
    if (auto value = text(ADS_BANNER_CONFIG)) {
        Config::RemoteConfigApply::AdsBanner(*value, *_adsBannerConfig);
    }
    if (auto value = text(BATTLE_WAVE_CONFIG)) {
        Config::RemoteConfigApply::BattleWave(*value, *_battleWaveConfigSO);
    }
    if (auto value = text(ADS_GUN_CONFIG)) {
        Config::RemoteConfigApply::AdsGun(*value, *_adsGunConfig);
    }
    if (remote->HasKey(WEAPON_STORE_CONFIG) &&
        Config::RemoteConfigApply::WeaponStore(remote->GetRemoteConfigLong(WEAPON_STORE_CONFIG),
                                               *_weaponStoreConfig)) {
        StoreType.SetValue(_weaponStoreConfig->weaponStoreType);
    }
    HasConfig = true;
    SetupAdsConfig();
}

void FirebaseRemoteConfigManager::SetupAdsConfig() {
    auto left = UserData::AdsGunRequirementLeft().Value();
    auto weapons = UserData::WeaponList().Value();
    if (left && weapons) {
        for (const auto& gun : _adsGunConfig->data.listAdsGuns) {
            if (!left->dictGunAdsRequired.contains(gun.id) && weapons->GetWeapon(gun.id).level == 0) {
                left->dictGunAdsRequired[gun.id] = 0;
            }
        }
    }
    AdsGunConfig.SetAndRaise(_adsGunConfig);
}

} // namespace Grimhollow
