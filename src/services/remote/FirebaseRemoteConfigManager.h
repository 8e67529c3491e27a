#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "framework/singletons/GlobalReference.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

class CanvasCheckUpdate;

/// The tuning in force, in its JSON form: the built-in records (assets/Tuning/RemoteConfigDefaults.json)
/// from the moment the manager is created, replaced key by key, in a fixed order, by the remote values
/// once they are fetched. Each remote value is held to the data layer's rules of shipped content first;
/// one that breaks them is logged and refused, the value in force stays and the next key is applied.
/// Values are meant to be read at the moment of use, never cached.
class FirebaseRemoteConfigManager : public GlobalReference<FirebaseRemoteConfigManager> {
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

    /// The built-in values are in force (set again after the remote ones were applied). Also set when
    /// the app services cannot start, with the built-in values in force.
    bool HasConfig() const { return hasConfig_; }
    /// The records in force, in their engine JSON form (the members of the tuning records).
    const nlohmann::json& GameDataConfig() const;
    const nlohmann::json& AdsGunConfig() const;
    const nlohmann::json& AdsBattlePassConfigSO() const;
    const nlohmann::json& AdsResurrectConfig() const;
    const nlohmann::json& AdsBannerConfig() const;
    /// The normal-mode wave rows, one a day.
    const nlohmann::json& BattleWaveConfig() const;
    /// WeaponStoreType: 0 gold and diamonds, 1 ads.
    int StoreType() const { return storeType_; }
    bool PlaceOnTop() const;
    /// `adsRequired` of the first listed gun with that id; nothing when the gun is not listed.
    std::optional<int> AdsRequiredToUnlock(int gunId) const;
    /// The key of each record put in force, when it is.
    engine::Observable<std::string> OnConfigChanged() const { return changed_.AsObservable(); }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    struct Records;

    engine::Routine WaitForServices();
    void SetDefaultValues();
    void Handle_OnFetchComplete();
    void GetConfigs();
    void SetupAdsConfig();
    /// Parses the remote text and puts it in force when `accept` takes it (it logs why not); `overwrite`
    /// keeps the members the text leaves out.
    void ApplyRecord(const char* key, bool overwrite, bool (*accept)(const std::string& candidate));
    void ApplyStoreType();

    std::unique_ptr<Records> records_;
    engine::Subject<std::string> changed_;
    int storeType_ = 0;
    bool hasConfig_ = false;
    std::uint64_t fetchHook_ = 0;
};

} // namespace Tolvane
