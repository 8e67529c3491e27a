/*
 * Offers one static call per game event, with no object to create and no state in the struct
 * itself. Each call takes the event's values and an optional list of provider names, and the
 * implementation fills a batch and sends it before returning. Values are forwarded without range
 * checks, so callers are responsible for their meaning and units.
 */
#pragma once

#include "services/tracking/TrackingServiceName.h"

#include <string>
#include <vector>

namespace Tolvane::Tracking {

/// The framework's generic events, sent once under their plain names, by default to every service.
struct TrackingTemplates {
    using Providers = std::vector<std::string>;

    // The default list is evaluated anew at each call that leaves out `to`. Pass a list of service
    // names to narrow the event to those services.
    static void TrackStartMission(int chapterId, int missionId,
                                  const Providers& to = TrackingServiceName::AllProviders());
    // The chapter comes before the mission, and since both are int, swapping them still compiles.
    static void TrackWinMission(int chapterId, int missionId, float missionPlayTime,
                                const Providers& to = TrackingServiceName::AllProviders());
    static void TrackLoseMission(int chapterId, int missionId, float missionPlayTime,
                                 const Providers& to = TrackingServiceName::AllProviders());
    // This and the next three calls send the same parameters under different event names. The time
    // is sent unconverted, so use one unit for all four.
    static void TrackFlashLoading(float loadingTime,
                                  const Providers& to = TrackingServiceName::AllProviders());
    static void TrackFirstLoading(float loadingTime,
                                  const Providers& to = TrackingServiceName::AllProviders());
    static void TrackBattleBeginLoading(float loadingTime,
                                        const Providers& to = TrackingServiceName::AllProviders());
    static void TrackBattleEndLoading(float loadingTime,
                                      const Providers& to = TrackingServiceName::AllProviders());
    // The caller keeps the frame statistics; nothing is measured or accumulated behind these three
    // calls.
    static void TrackLowestFpsInMission(float fps, int missionId,
                                        const Providers& to = TrackingServiceName::AllProviders());
    static void TrackAverageFpsInMission(float fps, int missionId,
                                         const Providers& to = TrackingServiceName::AllProviders());
    static void TrackHighestFpsInMission(float fps, int missionId,
                                         const Providers& to = TrackingServiceName::AllProviders());
    static void TrackTutorialStep(int stepNumber, const std::string& stepName,
                                  const Providers& to = TrackingServiceName::AllProviders());
    // The play time is added by the implementation, so it is not a parameter.
    static void TrackTutorialComplete(int numberOfTry,
                                      const Providers& to = TrackingServiceName::AllProviders());
    static void TrackMissionPass(int currentChapter, int currentMission,
                                 const Providers& to = TrackingServiceName::AllProviders());
    static void TrackLevelUp(int newLevel, const Providers& to = TrackingServiceName::AllProviders());
    // `salePrice` and `total` are neighbouring floats, so a swapped pair compiles and reports
    // wrong amounts.
    static void TrackDepositeGameMoney(const std::string& packageId, float salePrice, float total,
                                       const Providers& to = TrackingServiceName::AllProviders());
    // Takes the same arguments as TrackUseGameMoney; the choice of call alone tells the two
    // currencies apart.
    static void TrackUsePayMoney(int packageGroupId, int itemId, const std::string& itemGroupName,
                                 const std::string& itemName, float total,
                                 const Providers& to = TrackingServiceName::AllProviders());
    static void TrackUseGameMoney(int packageGroupId, int itemId, const std::string& itemGroupName,
                                  const std::string& itemName, float total,
                                  const Providers& to = TrackingServiceName::AllProviders());
};

} // namespace Tolvane::Tracking
