// The small tuning assets: their built-in copies and how a JSON object overwrites them in place.
#include "data/profile/RecordJson.h"
#include "data/remote/AdsBannerConfig.h"
#include "data/remote/AdsBattlePassConfigSO.h"
#include "data/remote/AdsGunConfig.h"
#include "data/remote/AdsResurrectConfigSO.h"
#include "data/remote/BuffDivineShieldConfig.h"
#include "data/remote/GameDataConfigSO.h"
#include "data/remote/TuningAssetLoad.h"
#include "data/remote/WeaponStoreConfigSO.h"

namespace Grimhollow::Config {

using detail::ReadMember;

std::shared_ptr<GameDataConfigSO> GameDataConfigSO::Builtin() {
    // The member name equals the key RemoteConfigApply logs for the same record, and so it is for
    // the other assets loaded from this resource.
    return LoadTuningAsset<GameDataConfigSO>(RemoteDefaultsResource, "GameDataConfig");
}

void GameDataConfigSO::Overwrite(const nlohmann::json& text) {
    // Starts from a new record, not the current one: members absent from the text fall back to
    // constructed values. If from_json throws, data still points to the old record, and whoever
    // holds that pointer keeps an unchanged object after a successful swap too.
    auto record = std::make_shared<GameDataConfig>();
    from_json(text, *record);
    data = std::move(record);
}

std::shared_ptr<AdsGunConfig> AdsGunConfig::Builtin() {
    return LoadTuningAsset<AdsGunConfig>(RemoteDefaultsResource, "AdsGunConfig");
}

void AdsGunConfig::ImportJSON() {
    // The list is emptied before the text is parsed, so text that throws leaves it empty.
    data = {};
    Overwrite(nlohmann::json::parse(json));
}

// The asset's text form holds the list under "data", as the remote key carries it.
void AdsGunConfig::Overwrite(const nlohmann::json& text) {
    // A text without "data" throws here, which RemoteConfigApply::AdsGun turns into a refusal.
    from_json(text.at("data"), data);
}

std::shared_ptr<WeaponStoreConfigSO> WeaponStoreConfigSO::Builtin() {
    return LoadTuningAsset<WeaponStoreConfigSO>(RemoteDefaultsResource, "WeaponStoreConfig");
}

// The remote key carries the kind as a plain number.
void WeaponStoreConfigSO::Overwrite(const nlohmann::json& text) {
    // A JSON 1 gives AdsStore and a string throws. The number is cast as read; the range rule sits
    // in RemoteConfigApply::WeaponStore, which sets the field without calling this.
    weaponStoreType = static_cast<WeaponStoreType>(text.get<int>());
}

std::shared_ptr<AdsBattlePassConfigSO> AdsBattlePassConfigSO::Builtin() {
    return LoadTuningAsset<AdsBattlePassConfigSO>(RemoteDefaultsResource, "AdsBattlePassConfig");
}

std::string AdsBattlePassConfigSO::ToJSON() const {
    // The ordered type keeps the members as listed here; plain json would sort them by name. The
    // names must match those Overwrite reads, or the text no longer reads back.
    return nlohmann::ordered_json{{"BPFreeAdQuestCount", BPFreeAdQuestCount},
                                  {"BPPremiumAdQuestCount", BPPremiumAdQuestCount},
                                  {"TimeAdQuest", TimeAdQuest}}
        .dump();
}

void AdsBattlePassConfigSO::Overwrite(const nlohmann::json& text) {
    ReadMember(text, "BPFreeAdQuestCount", BPFreeAdQuestCount);
    ReadMember(text, "BPPremiumAdQuestCount", BPPremiumAdQuestCount);
    ReadMember(text, "TimeAdQuest", TimeAdQuest);
}

std::shared_ptr<AdsResurrectConfigSO> AdsResurrectConfigSO::Builtin() {
    return LoadTuningAsset<AdsResurrectConfigSO>(RemoteDefaultsResource, "AdsResurrectConfig");
}

std::string AdsResurrectConfigSO::ToJSON() const {
    // Both pairs of braces count: the inner pair is one name with its value, giving an object.
    // With a single pair the result would be an array of two elements.
    return nlohmann::ordered_json{{"reviveDelayTime", reviveDelayTime}}.dump();
}

void AdsResurrectConfigSO::Overwrite(const nlohmann::json& text) {
    ReadMember(text, "reviveDelayTime", reviveDelayTime);
}

std::shared_ptr<AdsBannerConfig> AdsBannerConfig::Builtin() {
    return LoadTuningAsset<AdsBannerConfig>(RemoteDefaultsResource, "AdsBannerConfig");
}

std::string AdsBannerConfig::ToJSON() const {
    return nlohmann::ordered_json{{"PlaceOnTop", PlaceOnTop}}.dump();
}

void AdsBannerConfig::Overwrite(const nlohmann::json& text) {
    ReadMember(text, "PlaceOnTop", PlaceOnTop);
}

} // namespace Grimhollow::Config

namespace Grimhollow {

std::shared_ptr<BuffDivineShieldConfig> BuffDivineShieldConfig::Builtin() {
    // The empty member name makes the whole file the asset's object. RemoteConfigApply has no
    // entry for this one.
    return Config::LoadTuningAsset<BuffDivineShieldConfig>("Tuning/BuffDivineShieldConfig.json", "");
}

void BuffDivineShieldConfig::Overwrite(const nlohmann::json& text) {
    detail::ReadMember(text, "effectTime", effectTime);
    detail::ReadMember(text, "hitIgnoreCount", hitIgnoreCount);
    detail::ReadMember(text, "cooldown", cooldown);
}

} // namespace Grimhollow
