/*
 * Checks JSON tuning records by hand-written rules and reports the first fault as text. Small
 * helpers test one member at a time and build the message from the path handed to them, and First
 * strings such tests together until one fails. The order inside a chain matters, since an Object
 * check fills the pointer that the checks after it dereference. Nothing is changed or stored, and
 * members without a rule are passed over.
 */
#include "services/remote/RemoteValueRules.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Tolvane {
namespace {

using Json = nlohmann::json;
using Fault = std::optional<std::string>;

// Ad-behaviour classes whose multiplier rows the lucky wheel reads, and the entries each row needs.
constexpr std::size_t AdBehaviourClasses = 3;
constexpr std::size_t MultipliersPerRow = 3;
constexpr std::size_t TippingPointsRead = 2;

// On success out points into value, so it is usable as long as the checked document lives
// unchanged. A missing member leaves out untouched, so callers have to look at the fault before
// they dereference it.
Fault Object(const Json& value, const std::string& path, const char* member, const Json*& out) {
    if (!value.is_object() || !value.contains(member)) {
        return path + member + ": missing";
    }
    out = &value.at(member);
    if (!out->is_object()) {
        return path + member + ": not a record";
    }
    return std::nullopt;
}

// A whole number that fits an int and is at least `min`.
Fault Int(const Json& value, const std::string& path, const char* member, long long min) {
    // contains gives false for a value that is not an object, so a list entry such as 7 or null
    // ends here as a missing member instead of throwing in at.
    if (!value.contains(member)) {
        return path + member + ": missing";
    }
    const Json& field = value.at(member);
    // A number written 3.0 is held as a float and is refused here, although its value is whole.
    if (!field.is_number_integer()) {
        return path + member + ": not a whole number";
    }
    // An unsigned value above the int range is replaced by the largest long long before it can
    // wrap. Read directly, 18446744073709551615 would become -1 and pass where the minimum is
    // negative, as for recommendPackDay.
    long long number =
        field.is_number_unsigned() && field.get<unsigned long long>() >
                                          static_cast<unsigned long long>(std::numeric_limits<int>::max())
            ? std::numeric_limits<long long>::max()
            : field.get<long long>();
    if (number > std::numeric_limits<int>::max() || number < min) {
        return path + member + ": " + field.dump() + " is out of range";
    }
    return std::nullopt;
}

Fault Number(const Json& value, const std::string& path, const char* member, double min) {
    if (!value.contains(member) || !value.at(member).is_number()) {
        return path + member + ": not a number";
    }
    double number = value.at(member).get<double>();
    // Written as a negation so that NaN, for which >= is false, is refused as well. The upper
    // bound of 1e9 itself still passes.
    if (!(number >= min) || number > 1e9) {
        return path + member + ": " + value.at(member).dump() + " is out of range";
    }
    return std::nullopt;
}

Fault Bool(const Json& value, const std::string& path, const char* member) {
    if (!value.contains(member) || !value.at(member).is_boolean()) {
        return path + member + ": not true or false";
    }
    return std::nullopt;
}

// The length is a minimum, and entries beyond it are checked too: with minSize 3, [2, 3] gives "2
// entries, 3 needed", and [2, 3, 4, "x"] fails on the fourth entry.
Fault IntArray(const Json& value, const std::string& path, const char* member, std::size_t minSize) {
    if (!value.contains(member) || !value.at(member).is_array()) {
        return path + member + ": not a list";
    }
    const Json& list = value.at(member);
    if (list.size() < minSize) {
        return path + member + ": " + std::to_string(list.size()) + " entries, " + std::to_string(minSize) +
               " needed";
    }
    for (const Json& entry : list) {
        if (!entry.is_number_integer() || entry.get<long long>() > std::numeric_limits<int>::max() ||
            entry.get<long long>() < std::numeric_limits<int>::min()) {
            return path + member + ": " + entry.dump() + " is not a whole number";
        }
    }
    return std::nullopt;
}

// The fold over the comma operator goes from left to right, and a check is called only while fault
// is still empty. A later lambda may therefore dereference a pointer that an earlier Object call
// fills; finished results passed instead of lambdas would be evaluated up front and lose this.
template <class... Checks>
Fault First(Checks&&... checks) {
    Fault fault;
    ((fault = fault ? fault : checks()), ...);
    return fault;
}

// A ChargeTime of 0 in GoldFreePack comes out as "storeConfig.GoldFreePack.ChargeTime: 0 is out of
// range", while Value and LimitPerDay may be 0.
Fault FreePack(const Json& store, const char* name) {
    const Json* pack = nullptr;
    std::string path = std::string("storeConfig.") + name + ".";
    if (auto fault = Object(store, "storeConfig.", name, pack)) {
        return fault;
    }
    return First([&] { return Int(*pack, path, "Value", 0); },
                 [&] { return Int(*pack, path, "LimitPerDay", 0); },
                 [&] { return Int(*pack, path, "ChargeTime", 1); });
}

// The lambdas capture the three pointers by reference, so they see what Object stored. An Object
// line has to stay above the Int lines that read through its pointer, and the one for energy above
// those for purchased and free.
Fault Energy(const Json& config) {
    const Json* energy = nullptr;
    const Json* purchased = nullptr;
    const Json* free = nullptr;
    return First([&] { return Object(config, "", "energyConfig", energy); },
                 [&] { return Int(*energy, "energyConfig.", "MaxEnergy", 1); },
                 [&] { return Int(*energy, "energyConfig.", "ChargeTime", 1); },
                 [&] { return Int(*energy, "energyConfig.", "CostPerGame", 0); },
                 [&] { return Object(*energy, "energyConfig.", "PurchasedPack", purchased); },
                 [&] { return Int(*purchased, "energyConfig.PurchasedPack.", "Price", 0); },
                 [&] { return Int(*purchased, "energyConfig.PurchasedPack.", "Value", 0); },
                 [&] { return Object(*energy, "energyConfig.", "FreePack", free); },
                 [&] { return Int(*free, "energyConfig.FreePack.", "NumGetFree", 0); },
                 [&] { return Int(*free, "energyConfig.FreePack.", "Value", 0); });
}

Fault LuckyWheel(const Json& config) {
    const Json* wheel = nullptr;
    if (auto fault = Object(config, "", "luckyWheelConfig", wheel)) {
        return fault;
    }
    const std::string path = "luckyWheelConfig.";
    if (!wheel->contains("LuckyWheel") || !wheel->at("LuckyWheel").is_array() ||
        wheel->at("LuckyWheel").size() < AdBehaviourClasses) {
        return path + "LuckyWheel: one row for each of the " + std::to_string(AdBehaviourClasses) +
               " ad classes";
    }
    // Rows past the third are not looked at. A second row with two multipliers gives
    // "luckyWheelConfig.LuckyWheel[1].Multiply: 2 entries, 3 needed".
    for (std::size_t row = 0; row < AdBehaviourClasses; ++row) {
        const Json& entry = wheel->at("LuckyWheel").at(row);
        std::string rowPath = path + "LuckyWheel[" + std::to_string(row) + "].";
        if (!entry.is_object()) {
            return rowPath + ": not a record";
        }
        if (auto fault = IntArray(entry, rowPath, "Multiply", MultipliersPerRow)) {
            return fault;
        }
    }
    return First([&] { return IntArray(*wheel, path, "TippingPoints", TippingPointsRead); },
                 [&] { return Int(*wheel, path, "WavesBeforeEnable", 0); },
                 [&] { return Number(*wheel, path, "TimeUntilSkipButton", 0); });
}

Fault Interstitial(const Json& config) {
    const Json* ads = nullptr;
    if (auto fault = Object(config, "", "interstitialConfig", ads)) {
        return fault;
    }
    const std::string path = "interstitialConfig.";
    if (!ads->contains("interstitialList") || !ads->at("interstitialList").is_array()) {
        return path + "interstitialList: not a list";
    }
    // An empty list passes, and the names are not compared with one another.
    for (const Json& menu : ads->at("interstitialList")) {
        if (!menu.is_object() || !menu.contains("menuName") || !menu.at("menuName").is_string()) {
            return path + "interstitialList: an entry without a menuName";
        }
        if (auto fault = Bool(menu, path + "interstitialList.", "isOpen")) {
            return fault;
        }
    }
    return First([&] { return Int(*ads, path, "maxRewardedSkip", 0); },
                 [&] { return Int(*ads, path, "maxInterstitialPerDay", 0); },
                 [&] { return Number(*ads, path, "waitTime", 0); },
                 [&] { return Int(*ads, path, "session", 0); });
}

} // namespace

std::optional<std::string> RemoteValueRules::CheckGameDataConfig(const nlohmann::json& value) {
    // Without this test a list or a text would be reported as a missing boltTheDualAdsRequired,
    // the first member in the chain.
    if (!value.is_object()) {
        return "not a record";
    }
    const Json* store = nullptr;
    // recommendPackDay takes the whole int range, negative numbers included. storeConfig has to be
    // resolved before the two FreePack checks use store.
    return First([&] { return Int(value, "", "boltTheDualAdsRequired", 0); },
                 [&] { return Int(value, "", "recommendPackDay", std::numeric_limits<int>::min()); },
                 [&] { return Int(value, "", "reviveLimitPerDay", 0); },
                 [&] { return Object(value, "", "storeConfig", store); },
                 [&] { return FreePack(*store, "GoldFreePack"); },
                 [&] { return FreePack(*store, "DiamondFreePack"); }, [&] { return Energy(value); },
                 [&] { return LuckyWheel(value); }, [&] { return Interstitial(value); });
}

std::optional<std::string> RemoteValueRules::CheckAdsBattlePassConfig(const nlohmann::json& value) {
    return First([&] { return Int(value, "", "BPFreeAdQuestCount", 0); },
                 [&] { return Int(value, "", "BPPremiumAdQuestCount", 0); },
                 [&] { return Int(value, "", "TimeAdQuest", 1); });
}

std::optional<std::string> RemoteValueRules::CheckAdsResurrectConfig(const nlohmann::json& value) {
    return Int(value, "", "reviveDelayTime", 1);
}

std::optional<std::string> RemoteValueRules::CheckAdsBannerConfig(const nlohmann::json& value) {
    return Bool(value, "", "PlaceOnTop");
}

std::optional<std::string> RemoteValueRules::CheckBattleWaveConfig(const nlohmann::json& value) {
    if (!value.is_array() || value.empty()) {
        return "not a list of days";
    }
    // The position counts from 0, so a third day without its number reads "[2].WaveID: missing".
    for (std::size_t day = 0; day < value.size(); ++day) {
        if (auto fault = Int(value.at(day), "[" + std::to_string(day) + "].", "WaveID", 0)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<std::string> RemoteValueRules::CheckAdsGunConfig(const nlohmann::json& value) {
    const Json* data = nullptr;
    if (auto fault = Object(value, "", "data", data)) {
        return fault;
    }
    if (!data->contains("listAdsGuns") || !data->at("listAdsGuns").is_array()) {
        return std::string("data.listAdsGuns: not a list");
    }
    for (const Json& gun : data->at("listAdsGuns")) {
        auto fault = First([&] { return Int(gun, "data.listAdsGuns.", "id", 1); },
                           [&] { return Bool(gun, "data.listAdsGuns.", "isAdsGun"); },
                           [&] { return Int(gun, "data.listAdsGuns.", "adsRequired", 0); });
        if (fault) {
            return fault;
        }
    }
    return std::nullopt;
}

// The long long parameter keeps 4294967296 whole, so it is refused; cut to 32 bits it would read
// as 0 and pass.
std::optional<std::string> RemoteValueRules::CheckWeaponStoreType(long long value) {
    if (value != 0 && value != 1) {
        return std::to_string(value) + " is neither 0 (gold and diamonds) nor 1 (ads)";
    }
    return std::nullopt;
}

} // namespace Tolvane
