#pragma once

#include "engine/scene/Component.h"
#include "services/tracking/GameSessionStatistics.h"
#include "services/tracking/IDataStorage.h"
#include "services/tracking/ITrackingDataProvider.h"

#include <vector>

namespace Tolvane::Tracking {

/// Session count, play time and play days, saved under "SessionStatistics", with grouped variants.
class GameSessionDataProvider : public engine::Component, public ITrackingDataProvider, public IDataStorage {
public:
    static const std::vector<int>& SessionCountGroupingLevels();
    static const std::vector<int>& PlayDayGroupingLevels();
    static constexpr int SecondsPerMinute = 60;
    static constexpr int SecondsPerHour = 3600;
    static constexpr int SecondsPerDay = 86400;

    std::string StorageKey() const override { return "SessionStatistics"; }
    std::map<std::string, ValueResolver> TrackValueResolvers() override;
    GameSessionStatistics CurrentSessionStats() const { return currentSessionStats; }
    int GroupedSessionCount() const;
    float PlayTime() const;
    int GroupedPlayDay() const;
    float CalcGroupingPlayTime() const;
    /// Local now as "yyyy/MM/dd HH:mm:ss".
    static std::string TimeStamp();

    void Init();
    /// A record that is missing or unreadable counts as absent: the counts stay as they are.
    void LoadData() override;
    void SaveData() override;
    void ClearData() override;
    void StartNewSession();
    void UpdateAndSaveSessionProgress();
    void UpdatePlayTime();
    void UpdatePlayDay();

    GameSessionStatistics lastSessionStats;
    GameSessionStatistics currentSessionStats;

protected:
    void OnCreated() override { Init(); }

private:
    /// Whether the saved record has been read this run; nothing is saved before, so that an early trip
    /// to the background cannot write zeros over the real statistics.
    bool loaded_ = false;
};

} // namespace Tolvane::Tracking
