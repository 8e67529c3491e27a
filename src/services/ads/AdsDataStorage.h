#pragma once

#include "services/tracking/IDataStorage.h"

#include <cstdint>

namespace Tolvane::Ads {

/// Today's ad counts, for the daily caps.
struct AdsData {
    std::int64_t lastDate = 0; ///< ticks of the local midnight of the last roll-over; 0 for a new player
    int interstitialShowCount = 0;
    int videoWatchingCount = 0;
};

/// The daily ad counts, saved at every change under "AdsDailyCounts" (the profile's own ad record
/// holds "AdsData"). A saved text that cannot be read counts as absent.
class AdsDataStorage : public IDataStorage {
public:
    AdsDataStorage() { LoadData(); }

    std::string StorageKey() const override { return "AdsDailyCounts"; }
    void LoadData() override;
    void SaveData() override;
    void ClearData() override;

    std::int64_t LastDate() const { return data_.lastDate; }
    int InterstitialShowCount() const { return data_.interstitialShowCount; }
    int VideoWatchingCount() const { return data_.videoWatchingCount; }
    void SetLastDate(std::int64_t ticks);
    void SetInterstitialShowCount(int count);
    void SetVideoWatchingCount(int count);
    /// The new day's date and both counts at 0, in one save.
    void SwitchToNewDay(std::int64_t dateInTicks);

private:
    AdsData data_;
};

} // namespace Tolvane::Ads
