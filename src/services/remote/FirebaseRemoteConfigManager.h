#pragma once

#include "data/remote/AdsGunConfig.h"
#include "data/remote/GameDataConfig.h"
#include "data/remote/WeaponStoreConfigSO.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/singletons/GlobalReference.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Grimhollow {

namespace Config {
struct GameDataConfigSO;
struct AdsBattlePassConfigSO;
struct AdsResurrectConfigSO;
struct AdsBannerConfig;
struct BattleWaveConfigSO;
} // namespace Config

class CanvasCheckUpdate;

/// The configuration in force: the built-in tuning from the moment the manager is created, replaced key
/// by key, in a fixed order, by the remote values once they are fetched. A remote value that breaks the
/// rules of shipped content is logged and refused, the value in force stays and the next key is applied.
/// Readers take the values at each use, never caching them.
class FirebaseRemoteConfigManager : public Tolvane::GlobalReference<FirebaseRemoteConfigManager> {
public:
    static constexpr const char* UPDATE_VERSION_CHECK = "UpdateVersionCheck";
    static constexpr const char* ALLOW_REMOTE_CONFIG = "AllowRemoteConfig";
    static constexpr const char* GAME_DATA_CONFIG = "GameDataConfig";
    static constexpr const char* ADS_BATTLE_PASS_CONFIG = "AdsBattlePassConfig";
    static constexpr const char* ADS_RESURRECT_CONFIG = "AdsResurrectConfig";
    static constexpr const char* ADS_BANNER_CONFIG = "AdsBannerConfig";
    static constexpr const char* BATTLE_WAVE_CONFIG = "BattleWaveConfig";
    static constexpr const char* ADS_GUN_CONFIG = "AdsGunConfig";
    static constexpr const char* WEAPON_STORE_CONFIG = "WeaponStoreConfig";

    FirebaseRemoteConfigManager();
    ~FirebaseRemoteConfigManager() override;

    engine::Ref<CanvasCheckUpdate> _canvasUpdate;

    /// The game configuration in force.
    engine::ReactiveProperty<std::shared_ptr<Config::GameDataConfig>> GameDataConfig;
    /// The ad-unlocked weapons in force.
    engine::ReactiveProperty<std::shared_ptr<Config::AdsGunConfig>> AdsGunConfig;
    engine::ReactiveProperty<Config::WeaponStoreType> StoreType;
    /// The built-in values are in force (and again after the remote ones were applied). Also set when
    /// the app services cannot start, with the built-in values staying in force.
    bool HasConfig = false;

    Config::AdsBattlePassConfigSO& AdsBattlePassConfigSO() const { return *_adsBattlePassConfigSO; }
    Config::AdsResurrectConfigSO& AdsResurrectConfig() const { return *_adsResurrectConfig; }
    Config::AdsBannerConfig& AdsBannerConfig() const { return *_adsBannerConfig; }
    /// Videos that unlock the gun; nothing when it is not in the list in force.
    std::optional<int> AdsRequiredToUnlock(int gunId) const;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    engine::Routine WaitForServices();
    void SetDefaultValues();
    void Handle_OnFetchComplete();
    void GetConfigs();
    /// Notes every listed gun that is locked and has no count yet with a count of 0, then publishes the
    /// list in force.
    void SetupAdsConfig();

    std::shared_ptr<Config::GameDataConfigSO> _gameDataConfigSO;
    std::shared_ptr<Config::AdsBattlePassConfigSO> _adsBattlePassConfigSO;
    std::shared_ptr<Config::AdsResurrectConfigSO> _adsResurrectConfig;
    std::shared_ptr<Config::AdsBannerConfig> _adsBannerConfig;
    Config::BattleWaveConfigSO* _battleWaveConfigSO = nullptr;
    std::shared_ptr<Config::AdsGunConfig> _adsGunConfig;
    std::shared_ptr<Config::WeaponStoreConfigSO> _weaponStoreConfig;
    std::uint64_t fetchHook_ = 0;
};

} // namespace Grimhollow
