/*
 * Converts the main tuning record to and from JSON, with a writer and a reader for each nested
 * part. Writing builds ordered objects from the inside out, so the text has a fixed member order.
 * Reading fills an existing record in place: nested objects are merged member by member, whereas a
 * list that is present replaces the old one completely. Ranges are not checked here, so a parsed
 * record may still hold values that the readers of the configuration cannot use. A new field has
 * to be added to both the writer and the reader of its part, under the same name.
 */
#include "data/remote/GameDataConfig.h"

#include "data/profile/RecordJson.h"

namespace Grimhollow::Config {
namespace {

using Json = nlohmann::json;
// Written with the members in declaration order, the form the remote service and the assets hold.
using Out = nlohmann::ordered_json;
using detail::ReadMember;

// A template because the diamond and gold packs are unrelated types with the same three members.
template <class Pack>
Out FreePackJson(const Pack& pack) {
    return {{"LimitPerDay", pack.LimitPerDay}, {"ChargeTime", pack.ChargeTime}, {"Value", pack.Value}};
}

template <class Pack>
void ReadFreePack(const Json& json, Pack& pack) {
    ReadMember(json, "LimitPerDay", pack.LimitPerDay);
    ReadMember(json, "ChargeTime", pack.ChargeTime);
    ReadMember(json, "Value", pack.Value);
}

template <class Pack>
Out PurchasedPacksJson(const std::vector<Pack>& packs) {
    // Starting from an explicit array makes an empty list come out as []. A default value would be
    // written as null, which ReadPurchasedPacks takes as no list at all and so keeps the old
    // packs.
    Out array = Out::array();
    for (const Pack& pack : packs) {
        array.push_back({{"Price", pack.Price}, {"Value", pack.Value}});
    }
    return array;
}

// Replaces the list instead of merging it: if the record holds three packs and the text gives one,
// one remains. An empty array removes them all, while an absent or null member changes nothing.
// Any other type makes get_ref throw.
template <class Pack>
void ReadPurchasedPacks(const Json& json, const char* name, std::vector<Pack>& packs) {
    auto member = json.find(name);
    if (member == json.end() || member->is_null()) {
        return;
    }
    packs.clear();
    for (const Json& entry : member->get_ref<const Json::array_t&>()) {
        Pack pack;
        ReadMember(entry, "Price", pack.Price);
        ReadMember(entry, "Value", pack.Value);
        packs.push_back(pack);
    }
}

// A nested record is read only when its object is there; otherwise it keeps its constructed values.
template <class Record, class Reader>
void ReadNested(const Json& json, const char* name, Record& record, Reader read) {
    // A member of the wrong type, such as a number, is skipped without an error, unlike the lists,
    // where get_ref throws.
    if (auto member = json.find(name); member != json.end() && member->is_object()) {
        read(*member, record);
    }
}

Out StoreJson(const StoreConfigData& store) {
    return {{"DiamondFreePack", FreePackJson(store.DiamondFreePack)},
            {"DiamondPurchasedPacks", PurchasedPacksJson(store.DiamondPurchasedPacks)},
            {"GoldFreePack", FreePackJson(store.GoldFreePack)},
            {"GoldPurchasedPacks", PurchasedPacksJson(store.GoldPurchasedPacks)}};
}

void ReadStore(const Json& json, StoreConfigData& store) {
    // The pack type is spelled out because the reader's parameter type is deduced, and a bare
    // template name would give the compiler nothing to deduce it from.
    ReadNested(json, "DiamondFreePack", store.DiamondFreePack, ReadFreePack<DiamondFreePack>);
    ReadPurchasedPacks(json, "DiamondPurchasedPacks", store.DiamondPurchasedPacks);
    ReadNested(json, "GoldFreePack", store.GoldFreePack, ReadFreePack<GoldFreePack>);
    ReadPurchasedPacks(json, "GoldPurchasedPacks", store.GoldPurchasedPacks);
}

Out EnergyJson(const EnergyConfigData& energy) {
    return {{"MaxEnergy", energy.MaxEnergy},
            {"ChargeTime", energy.ChargeTime},
            {"CostPerGame", energy.CostPerGame},
            {"PurchasedPack", {{"Price", energy.PurchasedPack.Price}, {"Value", energy.PurchasedPack.Value}}},
            {"FreePack", {{"NumGetFree", energy.FreePack.NumGetFree}, {"Value", energy.FreePack.Value}}}};
}

void ReadEnergy(const Json& json, EnergyConfigData& energy) {
    ReadMember(json, "MaxEnergy", energy.MaxEnergy);
    ReadMember(json, "ChargeTime", energy.ChargeTime);
    ReadMember(json, "CostPerGame", energy.CostPerGame);
    // Goes through ReadNested so that a missing pack object leaves both of its values alone. Both
    // packs have a member called Value, so each is read inside its own object.
    ReadNested(json, "PurchasedPack", energy.PurchasedPack, [](const Json& pack, auto& out) {
        ReadMember(pack, "Price", out.Price);
        ReadMember(pack, "Value", out.Value);
    });
    ReadNested(json, "FreePack", energy.FreePack, [](const Json& pack, auto& out) {
        ReadMember(pack, "NumGetFree", out.NumGetFree);
        ReadMember(pack, "Value", out.Value);
    });
}

Out LuckyWheelJson(const LuckyWheelConfigData& wheel) {
    Out rows = Out::array();
    for (const auto& row : wheel.LuckyWheel) {
        // The braces around the single pair make each row an object with a Multiply member, the
        // shape ReadLuckyWheel looks for, not a bare array of numbers.
        rows.push_back({{"Multiply", row.Multiply}});
    }
    return {{"LuckyWheel", rows},
            {"TippingPoints", wheel.TippingPoints},
            {"WavesBeforeEnable", wheel.WavesBeforeEnable},
            {"TimeUntilSkipButton", wheel.TimeUntilSkipButton}};
}

void ReadLuckyWheel(const Json& json, LuckyWheelConfigData& wheel) {
    if (auto rows = json.find("LuckyWheel"); rows != json.end() && !rows->is_null()) {
        // The old rows go only once a new list is known to be present, so text that changes just
        // the thresholds keeps the multipliers.
        wheel.LuckyWheel.clear();
        for (const Json& row : rows->get_ref<const Json::array_t&>()) {
            // A fresh value for each row, so no multipliers carry over from the row before.
            LuckyWheelConfigData::LuckyWheelValue value;
            ReadMember(row, "Multiply", value.Multiply);
            wheel.LuckyWheel.push_back(std::move(value));
        }
    }
    ReadMember(json, "TippingPoints", wheel.TippingPoints);
    ReadMember(json, "WavesBeforeEnable", wheel.WavesBeforeEnable);
    ReadMember(json, "TimeUntilSkipButton", wheel.TimeUntilSkipButton);
}

Out InterstitialJson(const InterstitialAdsData& ads) {
    // An explicit array for the same reason as the pack lists: with no placements it is written as
    // [], which clears the list on reading, where null would keep it.
    Out list = Out::array();
    for (const auto& menu : ads.interstitialList) {
        list.push_back({{"menuName", menu.menuName}, {"isOpen", menu.isOpen}});
    }
    return {{"interstitialList", list},
            {"maxRewardedSkip", ads.maxRewardedSkip},
            {"maxInterstitialPerDay", ads.maxInterstitialPerDay},
            {"waitTime", ads.waitTime},
            {"session", ads.session}};
}

void ReadInterstitial(const Json& json, InterstitialAdsData& ads) {
    if (auto list = json.find("interstitialList"); list != json.end() && !list->is_null()) {
        // Placements are replaced as a set and not matched by menuName, so text that changes one
        // placement must repeat the others to keep them. The limits below are read whether or not
        // a list is present.
        ads.interstitialList.clear();
        for (const Json& entry : list->get_ref<const Json::array_t&>()) {
            InterstitialMenuData menu;
            ReadMember(entry, "menuName", menu.menuName);
            ReadMember(entry, "isOpen", menu.isOpen);
            ads.interstitialList.push_back(std::move(menu));
        }
    }
    ReadMember(json, "maxRewardedSkip", ads.maxRewardedSkip);
    ReadMember(json, "maxInterstitialPerDay", ads.maxInterstitialPerDay);
    ReadMember(json, "waitTime", ads.waitTime);
    ReadMember(json, "session", ads.session);
}

} // namespace

void to_json(Out& json, const GameDataConfig& config) {
    json = {{"boltTheDualAdsRequired", config.boltTheDualAdsRequired},
            {"recommendPackDay", config.recommendPackDay},
            {"reviveLimitPerDay", config.reviveLimitPerDay},
            {"storeConfig", StoreJson(config.storeConfig)},
            {"energyConfig", EnergyJson(config.energyConfig)},
            {"luckyWheelConfig", LuckyWheelJson(config.luckyWheelConfig)},
            {"interstitialConfig", InterstitialJson(config.interstitialConfig)}};
}

// Can be applied to a record that already holds values. Each nested part is entered only if its
// object is present, so text with just energyConfig leaves the store, wheel and interstitial
// settings untouched.
void from_json(const Json& json, GameDataConfig& config) {
    ReadMember(json, "boltTheDualAdsRequired", config.boltTheDualAdsRequired);
    ReadMember(json, "recommendPackDay", config.recommendPackDay);
    ReadMember(json, "reviveLimitPerDay", config.reviveLimitPerDay);
    ReadNested(json, "storeConfig", config.storeConfig, ReadStore);
    ReadNested(json, "energyConfig", config.energyConfig, ReadEnergy);
    ReadNested(json, "luckyWheelConfig", config.luckyWheelConfig, ReadLuckyWheel);
    ReadNested(json, "interstitialConfig", config.interstitialConfig, ReadInterstitial);
}

std::string GameDataConfig::ToJSON() const {
    // The conversion finds to_json above through the type's namespace; dump() without an indent
    // gives compact text on one line.
    return Out(*this).dump();
}

std::shared_ptr<GameDataConfig> GameDataConfig::FromJSON(std::string_view text) {
    // Starts from the built-in defaults, so text without energyConfig gives 40 maximum energy, 10
    // minutes a point and a cost of 1. Malformed text makes parse throw, and no record is
    // returned.
    auto config = std::make_shared<GameDataConfig>();
    from_json(Json::parse(text), *config);
    return config;
}

} // namespace Grimhollow::Config
