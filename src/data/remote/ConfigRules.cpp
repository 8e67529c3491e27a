/*
 * Checks tuning records and wave tables, and returns readable problems instead of throwing or
 * correcting values. Each public check starts an empty list, passes it through helpers that append
 * to it, and returns it, so one run can report several faults. Days and goldrush waves share one
 * row check, which also works out the hit points each zombie would get. Rules that need another
 * table look up its current instance and are skipped while it is not loaded.
 */
#include "data/remote/ConfigRules.h"

#include "data/remote/AdsBattlePassConfigSO.h"
#include "data/remote/AdsGunData.h"
#include "data/remote/AdsResurrectConfigSO.h"
#include "data/remote/GameDataConfig.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/tables/GunConfig.h"
#include "data/tables/WeatherConfig.h"
#include "data/tables/ZombieConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace Grimhollow::Config {
namespace {

using Problems = ConfigRules::Problems;

// Appends and carries on, so a failed rule does not hide later ones. It does not protect the code
// after it: a caller that goes on to index a list must test the size again itself. The message is
// built by the caller even when the rule holds.
void Require(Problems& problems, bool holds, std::string what) {
    if (!holds) {
        problems.push_back(std::move(what));
    }
}

void CheckEnergy(Problems& problems, const EnergyConfigData& energy) {
    Require(problems, energy.MaxEnergy >= 1, "energyConfig.MaxEnergy below 1");
    // The charge time is the length of one regeneration step, so zero is refused here, although a
    // battle may cost 0 energy.
    Require(problems, energy.ChargeTime >= 1, "energyConfig.ChargeTime below 1 minute");
    Require(problems, energy.CostPerGame >= 0, "energyConfig.CostPerGame negative");
    Require(problems, energy.PurchasedPack.Price >= 0 && energy.PurchasedPack.Value >= 0,
            "energyConfig.PurchasedPack negative");
    Require(problems, energy.FreePack.NumGetFree >= 0 && energy.FreePack.Value >= 0,
            "energyConfig.FreePack negative");
}

// A template because the gold and diamond packs are separate types that share these three field
// names. Zero is accepted for each of them; only negative values are reported.
template <class Pack>
void CheckFreePack(Problems& problems, const Pack& pack, const char* name) {
    Require(problems, pack.LimitPerDay >= 0 && pack.ChargeTime >= 0 && pack.Value >= 0,
            fmt::format("storeConfig.{} negative", name));
}

void CheckLuckyWheel(Problems& problems, const LuckyWheelConfigData& wheel) {
    Require(problems, wheel.LuckyWheel.size() >= 3, "luckyWheelConfig.LuckyWheel needs a row per user type");
    for (std::size_t type = 0; type < wheel.LuckyWheel.size(); ++type) {
        Require(problems, wheel.LuckyWheel[type].Multiply.size() >= 3,
                fmt::format("luckyWheelConfig.LuckyWheel[{}] needs three multipliers", type));
    }
    Require(problems, wheel.TippingPoints.size() >= 2, "luckyWheelConfig.TippingPoints needs two thresholds");
    // Tested again because Require only records the short list, and indexing it would read past
    // its end. The thresholds must be negative and descending: -5 then -10 passes, while -10 then
    // -5 is reported.
    if (wheel.TippingPoints.size() >= 2) {
        Require(problems, wheel.TippingPoints[1] < wheel.TippingPoints[0] && wheel.TippingPoints[0] < 0,
                "luckyWheelConfig.TippingPoints must fall below 0 in order");
    }
}

void CheckInterstitial(Problems& problems, const InterstitialAdsData& ads) {
    Require(problems, ads.maxRewardedSkip >= 0 && ads.maxInterstitialPerDay >= 0 && ads.waitTime >= 0,
            "interstitialConfig has a negative limit");
    for (const auto& menu : ads.interstitialList) {
        Require(problems, !menu.menuName.empty(), "interstitialConfig has a placement without a name");
    }
}

// Each slot's hit points are its weight's share of the wave's total, cut to a whole number; a slot with
// none would die unseen. The sums follow the spawner's single-precision arithmetic.
void CheckHitPoints(Problems& problems, const std::string& where, const std::array<int, 9>& counts,
                    int totalZombieHp, int totalBossHp) {
    auto zombies = Tolvane::ZombieConfig::Instance();
    if (!zombies) {
        return;
    }
    // Index 0 collects the ordinary kinds 1 to 7 and index 1 the bosses, kinds 8 and 9, because
    // each group shares out its own hit point total.
    float weights[2] = {0, 0};
    for (int type = 1; type <= 9; ++type) {
        auto kind = zombies->Index_ZombieID.find(type);
        if (counts[type - 1] > 0 && kind == zombies->Index_ZombieID.end()) {
            problems.push_back(fmt::format("{}: zombie kind {} is not in ZombieConfig", where, type));
            // Without this kind's HpScale the group's weight would be incomplete and every share
            // computed from it wrong, so the check ends with this one problem.
            return;
        }
        if (counts[type - 1] > 0) {
            // The comparison yields 0 or 1 and so picks the group. Ten zombies of scale 1 and five
            // of scale 2 add up to a weight of 20.
            weights[type >= 8] += kind->second->HpScale * static_cast<float>(counts[type - 1]);
        }
    }
    for (int type = 1; type <= 9; ++type) {
        if (counts[type - 1] == 0) {
            continue;
        }
        bool boss = type >= 8;
        float total = static_cast<float>(boss ? totalBossHp : totalZombieHp);
        // With a weight of 20 and a total of 100, a zombie of scale 1 gets 5 hit points and one of
        // scale 2 gets 10. With a total of 10 the first gets 0.5, which would be cut to 0, so it
        // is reported, while the second still gets 1.
        float hp = total / weights[boss] * zombies->Index_ZombieID.at(type)->HpScale;
        Require(problems, hp >= 1, fmt::format("{}: a zombie of kind {} gets no hit point", where, type));
    }
}

// Works on both wave row types because they use the same names for these fields. The table name
// and the zero-based row index open each message, so a problem can be traced to its row.
template <class Row>
void CheckWave(Problems& problems, const Row& row, std::size_t index, const char* table) {
    std::string where = fmt::format("{} row {}", table, index);
    // Kind k sits at position k - 1, the layout CheckHitPoints expects.
    std::array<int, 9> counts = {row.Type1Count, row.Type2Count, row.Type3Count,
                                 row.Type4Count, row.Type5Count, row.Type6Count,
                                 row.Type7Count, row.Type8Count, row.Type9Count};
    int total = 0;
    for (int count : counts) {
        Require(problems, count >= 0, where + ": a negative zombie count");
        total += count;
    }
    Require(problems, total > 0, where + ": no zombie");
    // The upper limit keeps enough pool slots free for zombies that are still dying.
    Require(problems, row.MaxZombieAppear >= 1 && row.MaxZombieAppear <= ConfigRules::MaxAliveZombies,
            fmt::format("{}: MaxZombieAppear outside 1..{}", where, ConfigRules::MaxAliveZombies));
    // Regions are numbered from 1, unlike Weather below, which is a zero-based row position: a
    // weather table of four rows accepts 0 to 3.
    Require(problems, row.Region >= 1 && row.Region <= ConfigRules::Regions, where + ": no such region");
    Require(problems, row.SpawnTime > 0, where + ": SpawnTime not above 0");
    Require(problems, row.RewardGold >= 0, where + ": negative RewardGold");
    Require(problems, row.PlayerHpPercent > 0, where + ": PlayerHpPercent not above 0");
    Require(problems, row.TotalBarel >= 0, where + ": negative TotalBarel");
    if (auto weather = Tolvane::WeatherConfig::Instance()) {
        Require(problems, row.Weather >= 0 && row.Weather < static_cast<int>(weather->dataArray.size()),
                where + ": Weather is not a row of WeatherConfig");
    }
    CheckHitPoints(problems, where, counts, row.TotalZombieHp, row.TotalBossHp);
}

// A case-sensitive substring test, so a name containing "Pay Day" also counts as containing "Day".
bool Mentions(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

} // namespace

// Sees only the finished record, where a value left at its default looks the same as one that was
// sent. GameDataParts covers that difference by looking at the text.
Problems ConfigRules::GameData(const GameDataConfig& config) {
    Problems problems;
    Require(problems, config.reviveLimitPerDay >= 0, "reviveLimitPerDay negative");
    CheckFreePack(problems, config.storeConfig.GoldFreePack, "GoldFreePack");
    CheckFreePack(problems, config.storeConfig.DiamondFreePack, "DiamondFreePack");
    CheckEnergy(problems, config.energyConfig);
    CheckLuckyWheel(problems, config.luckyWheelConfig);
    CheckInterstitial(problems, config.interstitialConfig);
    return problems;
}

Problems ConfigRules::GameDataParts(const std::string& text) {
    Problems problems;
    // With exceptions turned off, malformed text gives a discarded value. That is not an object
    // either, so broken text and a valid array end in the same problem below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        problems.push_back("not a JSON object");
        return problems;
    }
    for (const char* part : {"storeConfig", "energyConfig", "luckyWheelConfig", "interstitialConfig"}) {
        // The contains test must come first, because the const char* lookup on a non-const object
        // would insert a null member for a missing name.
        Require(problems, json.contains(part) && json[part].is_object(), std::string(part) + " is missing");
    }
    return problems;
}

Problems ConfigRules::Days(const std::vector<Tolvane::BattleWaveConfigData>& rows) {
    Problems problems;
    Require(problems, !rows.empty(), "BattleWaveConfig has no day");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        CheckWave(problems, row, i, "BattleWaveConfig");
        bool boss = row.Type8Count > 0 || row.Type9Count > 0;
        // The screens pick the day's caption by these words.
        Require(problems,
                Mentions(row.WaveName, "Pay Day") || Mentions(row.WaveName, "BOSS!") ||
                    Mentions(row.WaveName, "Day"),
                fmt::format("BattleWaveConfig row {}: WaveName holds none of \"Day\", \"Pay Day\", \"BOSS!\"",
                            i));
        // The rule runs one way: a row with a boss needs the word, but a row with the word needs
        // no boss.
        Require(problems, !boss || Mentions(row.WaveName, "BOSS!"),
                fmt::format("BattleWaveConfig row {}: a boss day not named \"BOSS!\"", i));
    }
    return problems;
}

Problems ConfigRules::Goldrush(const std::vector<Tolvane::EndlessWaveConfigData>& rows) {
    Problems problems;
    Require(problems, !rows.empty(), "EndlessWaveConfig has no wave");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // The shared rules run first; the lines below add what only goldrush rows carry or forbid.
        CheckWave(problems, row, i, "EndlessWaveConfig");
        std::string where = fmt::format("EndlessWaveConfig row {}", i);
        // Goldrush zombies walk past to the exits; a boss has no such walk.
        Require(problems, row.Type8Count == 0 && row.Type9Count == 0, where + ": a boss in the goldrush");
        Require(problems, row.SpeedScale > 0, where + ": SpeedScale not above 0");
        Require(problems, row.GoldEachZombie >= 0, where + ": negative GoldEachZombie");
        Require(problems, row.WaveTimeInSeconds > 0, where + ": WaveTimeInSeconds not above 0");
    }
    return problems;
}

Problems ConfigRules::AdsGuns(const AdsGunData& data) {
    Problems problems;
    auto guns = Tolvane::GunConfig::Instance();
    for (const auto& gun : data.listAdsGuns) {
        if (guns) {
            Require(problems, guns->Index_GunID.contains(gun.id),
                    fmt::format("listAdsGuns: gun {} is not in GunConfig", gun.id));
        }
        // An entry whose flag is off may have a count of 0, since no video is asked for it.
        Require(problems, !gun.isAdsGun || gun.adsRequired >= 1,
                fmt::format("listAdsGuns: gun {} is unlocked by no video", gun.id));
    }
    return problems;
}

Problems ConfigRules::AdsBattlePass(const AdsBattlePassConfigSO& asset) {
    Problems problems;
    // Zero is allowed and simply means no ad quests on that list.
    Require(problems, asset.BPFreeAdQuestCount >= 0 && asset.BPPremiumAdQuestCount >= 0,
            "a negative ad-quest count");
    Require(problems, asset.TimeAdQuest >= 0, "TimeAdQuest negative");
    return problems;
}

Problems ConfigRules::AdsResurrect(const AdsResurrectConfigSO& asset) {
    Problems problems;
    // Unlike the ad-quest time above, a countdown of 0 is refused.
    Require(problems, asset.reviveDelayTime >= 1, "reviveDelayTime below 1 second");
    return problems;
}

Problems ConfigRules::WeaponStore(long long value) {
    Problems problems;
    // Takes the raw number, so a value such as 2 can be named in the message before anything
    // interprets it as a store kind.
    Require(problems, value == 0 || value == 1, fmt::format("no weapon store kind {}", value));
    return problems;
}

} // namespace Grimhollow::Config
