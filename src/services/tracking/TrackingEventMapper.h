#pragma once

namespace Tolvane::Tracking {

/// The tracking triggers, each raised through TrackingSystem::NotifyEvent.
struct TrackingEventMapper {
    static void NotifyGameStart();        ///< "OnGameStart"
    static void NotifySessionStart();     ///< "OnSessionStart"
    static void NotifySessionEnd();       ///< "OnSessionEnd"
    static void NotifyBattleStart();      ///< "OnBattleStart"
    static void NotifyBattleWin();        ///< "OnBattleWin"
    static void NotifyBattleLose();       ///< "OnBattleLose"
    static void NotifyBattleEnd();        ///< "OnBattleEnd"
    static void NotifyTutorialComplete(); ///< "OnTutorialComplete"
};

} // namespace Tolvane::Tracking
