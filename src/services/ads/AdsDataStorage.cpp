/*
 * Holds the day's ad counts in memory and mirrors them to the shared key-value store as JSON.
 * Setters change `data_` and save at once; only LoadData, run by the constructor, reads the store.
 */
#include "services/ads/AdsDataStorage.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

namespace Tolvane::Ads {

void AdsDataStorage::LoadData() {
    auto text = engine::KeyValueStore::Shared().Get(StorageKey());
    if (!text) {
        return;
    }
    // Broken text gives a discarded value, on which `at` throws, so it ends in the same catch as a
    // missing member.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    try {
        // Filled aside, so a bad last member cannot leave `data_` half changed.
        AdsData read;
        read.lastDate = json.at("lastDate").get<std::int64_t>();
        read.interstitialShowCount = json.at("interstitialShowCount").get<int>();
        read.videoWatchingCount = json.at("videoWatchingCount").get<int>();
        data_ = read;
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning("{}: unreadable, today's ad counts start from zero", StorageKey());
    }
}

void AdsDataStorage::SaveData() {
    nlohmann::ordered_json json = {{"lastDate", data_.lastDate},
                                   {"interstitialShowCount", data_.interstitialShowCount},
                                   {"videoWatchingCount", data_.videoWatchingCount}};
    engine::KeyValueStore::Shared().Set(StorageKey(), json.dump());
}

void AdsDataStorage::ClearData() {
    engine::KeyValueStore::Shared().Delete(StorageKey());
}

void AdsDataStorage::SetLastDate(std::int64_t ticks) {
    data_.lastDate = ticks;
    SaveData();
}

void AdsDataStorage::SetInterstitialShowCount(int count) {
    data_.interstitialShowCount = count;
    SaveData();
}

void AdsDataStorage::SetVideoWatchingCount(int count) {
    data_.videoWatchingCount = count;
    SaveData();
}

void AdsDataStorage::SwitchToNewDay(std::int64_t dateInTicks) {
    // Date and counts change in one save: stopping after saving the date alone would keep
    // yesterday's counts for the new day.
    data_ = AdsData{dateInTicks, 0, 0};
    SaveData();
}

} // namespace Tolvane::Ads
