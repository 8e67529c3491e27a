/*
 * Turns game milestones into named tracking events with fixed parameter keys. Public calls clear
 * one shared batch, fill it, and hand it with the event name and the provider list to
 * TrackingDistributer. File-local helpers build the parameter sets that several events share, so
 * those events differ only in name. Because all events fill the same batch, one must be built and
 * sent before the next is begun.
 */
#include "services/tracking/TrackingTemplates.h"

#include "services/tracking/TrackingBatch.h"
#include "services/tracking/TrackingDataCollector.h"
#include "services/tracking/TrackingDistributer.h"

namespace Tolvane::Tracking {
namespace {

// The function-local static is built on the first call and lives until the program ends. Callers
// get a reference, so Add calls made through separate Params() calls land in the same batch.
TrackingBatch& Params() {
    static TrackingBatch trackingParams;
    return trackingParams;
}

// Has to come first in an event: without the Clear, a LevelUp sent after a loading event would
// still carry LoadingTime. Returning the batch lets the first Add be chained on.
TrackingBatch& Reset() {
    Params().Clear();
    return Params();
}

// One string serves both as the collector's lookup key and as the parameter's name in the event,
// so renaming it changes both. The value is looked up now, while the event is being built.
void AddAuto(const std::string& storingKey) {
    Params().Add(storingKey, TrackingDataCollector::GetValue(storingKey));
}

// Passes on whatever the batch holds at this moment, so it must follow the last Add. It does no
// clearing itself; the next event's Reset does that.
void Send(const char* eventName, const std::vector<std::string>& to) {
    TrackingDistributer::SendTracking(eventName, to, Params(), "");
}

// Shared by the win and lose events. TrackWinMission(2, 5, 93.5f) sends "WinMission" with
// ChapterId 2, MissionId 5 and MissionPlayTime 93.5.
void Mission(const char* eventName, int chapterId, int missionId, float playTime,
             const std::vector<std::string>& to) {
    Reset().Add("ChapterId", chapterId);
    Params().Add("MissionId", missionId);
    Params().Add("MissionPlayTime", playTime);
    Send(eventName, to);
}

// Shared by the four loading events. Callers supply only the time; the device and performance
// values come from the collector, so they describe the moment of sending, not the start of the
// load.
void Loading(const char* eventName, float loadingTime, const std::vector<std::string>& to) {
    Reset().Add("LoadingTime", loadingTime);
    AddAuto("GraphicDevice");
    AddAuto("Performance");
    Send(eventName, to);
}

// Sends a figure the caller has already worked out: whether it is the lowest, average or highest
// shows only in the event name.
void Fps(const char* eventName, float fps, int missionId, const std::vector<std::string>& to) {
    Reset().Add("Fps", fps);
    Params().Add("MissionId", missionId);
    AddAuto("GraphicDevice");
    AddAuto("Performance");
    Send(eventName, to);
}

// Shared by both spending events, so a key added here appears in each. The total goes out as given
// and is not checked against the item.
void Money(const char* eventName, int packageGroupId, int itemId, const std::string& itemGroupName,
           const std::string& itemName, float total, const std::vector<std::string>& to) {
    Reset().Add("PackageGroupId", packageGroupId);
    Params().Add("ItemId", itemId);
    Params().Add("ItemGroupName", itemGroupName);
    Params().Add("ItemName", itemName);
    Params().Add("Total", total);
    Send(eventName, to);
}

} // namespace

// Builds its own batch instead of using Mission, because there is no play time to report at the
// start.
void TrackingTemplates::TrackStartMission(int chapterId, int missionId, const Providers& to) {
    Reset().Add("ChapterId", chapterId);
    Params().Add("MissionId", missionId);
    Send("StartMission", to);
}
void TrackingTemplates::TrackWinMission(int chapterId, int missionId, float missionPlayTime,
                                        const Providers& to) {
    Mission("WinMission", chapterId, missionId, missionPlayTime, to);
}
void TrackingTemplates::TrackLoseMission(int chapterId, int missionId, float missionPlayTime,
                                         const Providers& to) {
    Mission("LoseMission", chapterId, missionId, missionPlayTime, to);
}
void TrackingTemplates::TrackFlashLoading(float loadingTime, const Providers& to) {
    Loading("FlashLoading", loadingTime, to);
}
void TrackingTemplates::TrackFirstLoading(float loadingTime, const Providers& to) {
    Loading("FirstLoading", loadingTime, to);
}
void TrackingTemplates::TrackBattleBeginLoading(float loadingTime, const Providers& to) {
    Loading("BattleBeginLoading", loadingTime, to);
}
void TrackingTemplates::TrackBattleEndLoading(float loadingTime, const Providers& to) {
    Loading("BattleEndLoading", loadingTime, to);
}
void TrackingTemplates::TrackLowestFpsInMission(float fps, int missionId, const Providers& to) {
    Fps("LowestFpsInMission", fps, missionId, to);
}
void TrackingTemplates::TrackAverageFpsInMission(float fps, int missionId, const Providers& to) {
    Fps("AverageFpsInMission", fps, missionId, to);
}
void TrackingTemplates::TrackHighestFpsInMission(float fps, int missionId, const Providers& to) {
    Fps("HighestFpsInMission", fps, missionId, to);
}
void TrackingTemplates::TrackTutorialStep(int stepNumber, const std::string& stepName, const Providers& to) {
    Reset().Add("StepNumber", stepNumber);
    Params().Add("StepName", stepName);
    Send("TutorialStep", to);
}
// PlayTime is fetched from the collector here, whereas the mission events take their play time
// from the caller.
void TrackingTemplates::TrackTutorialComplete(int numberOfTry, const Providers& to) {
    Reset().Add("NumberOfTry", numberOfTry);
    AddAuto("PlayTime");
    Send("TutorialComplete", to);
}
// Uses the keys CurrentChapter and CurrentMission, not the ChapterId and MissionId of the start,
// win and lose events, so a report that joins them has to map the names.
void TrackingTemplates::TrackMissionPass(int currentChapter, int currentMission, const Providers& to) {
    Reset().Add("CurrentChapter", currentChapter);
    Params().Add("CurrentMission", currentMission);
    Send("MissionPass", to);
}
void TrackingTemplates::TrackLevelUp(int newLevel, const Providers& to) {
    Reset().Add("NewLevel", newLevel);
    Send("LevelUp", to);
}
// The price and the total are sent side by side as given; neither is derived from the other.
void TrackingTemplates::TrackDepositeGameMoney(const std::string& packageId, float salePrice, float total,
                                               const Providers& to) {
    Reset().Add("PackageId", packageId);
    Params().Add("SalePrice", salePrice);
    Params().Add("Total", total);
    Send("DepositeGameMoney", to);
}
void TrackingTemplates::TrackUsePayMoney(int packageGroupId, int itemId, const std::string& itemGroupName,
                                         const std::string& itemName, float total, const Providers& to) {
    Money("UsePayMoney", packageGroupId, itemId, itemGroupName, itemName, total, to);
}
void TrackingTemplates::TrackUseGameMoney(int packageGroupId, int itemId, const std::string& itemGroupName,
                                          const std::string& itemName, float total, const Providers& to) {
    Money("UseGameMoney", packageGroupId, itemId, itemGroupName, itemName, total, to);
}

} // namespace Tolvane::Tracking
