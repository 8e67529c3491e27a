#pragma once

#include <string>
#include <vector>

namespace Tolvane {
struct BattleWaveConfigData;
struct EndlessWaveConfigData;
} // namespace Tolvane

namespace Grimhollow::Config {

struct GameDataConfig;
struct AdsGunData;
struct AdsBattlePassConfigSO;
struct AdsResurrectConfigSO;

/// What the readers of the tuning records and the day tables require of them. Shipped content and
/// remote values are held to the same rules: each check lists its problems, empty when all is well.
class ConfigRules {
public:
    using Problems = std::vector<std::string>;

    /// Most zombies alive at once. A dying zombie keeps its pool slot for a while, so half the pool of
    /// 30 a type leaves room for as many dying as alive.
    static constexpr int MaxAliveZombies = 15;
    static constexpr int Regions = 5;

    static Problems GameData(const GameDataConfig& config);
    /// The four nested records the readers need must be in the text itself, not left at their defaults.
    static Problems GameDataParts(const std::string& text);
    /// Checked against the zombie and weather tables in force, when they are loaded.
    static Problems Days(const std::vector<Tolvane::BattleWaveConfigData>& rows);
    static Problems Goldrush(const std::vector<Tolvane::EndlessWaveConfigData>& rows);
    /// Checked against the gun table in force, when it is loaded.
    static Problems AdsGuns(const AdsGunData& data);
    static Problems AdsBattlePass(const AdsBattlePassConfigSO& asset);
    static Problems AdsResurrect(const AdsResurrectConfigSO& asset);
    static Problems WeaponStore(long long value);
};

} // namespace Grimhollow::Config
