#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Grimhollow::Config {

struct GameDataConfig;
struct AdsGunConfig;
struct AdsBattlePassConfigSO;
struct AdsResurrectConfigSO;
struct AdsBannerConfig;
struct BattleWaveConfigSO;
struct WeaponStoreConfigSO;

/// Applies one fetched remote value after holding it to the rules shipped content meets. A value that
/// fails is logged with its key and reason and changes nothing, so the value in force stays and the
/// other keys still apply. Each returns whether the value was taken.
class RemoteConfigApply {
public:
    /// The new record for "GameDataConfig", or null when the text is refused.
    static std::shared_ptr<GameDataConfig> GameData(std::string_view text);
    /// The assets overwritten in place: members present in the text change, the others stay.
    static bool AdsBattlePass(std::string_view text, AdsBattlePassConfigSO& asset);
    static bool AdsResurrect(std::string_view text, AdsResurrectConfigSO& asset);
    static bool AdsBanner(std::string_view text, AdsBannerConfig& asset);
    static bool AdsGun(std::string_view text, AdsGunConfig& asset);
    /// Replaces the day rows; an empty or short text never does.
    static bool BattleWave(std::string_view text, BattleWaveConfigSO& asset);
    static bool WeaponStore(std::optional<long long> value, WeaponStoreConfigSO& asset);
};

} // namespace Grimhollow::Config
