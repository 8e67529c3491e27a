#pragma once

namespace Grimhollow {

/// The battle's analytics events, sent to both analytics services. Fire and forget.
class TolProjectTrackingTemplates {
public:
    static void TrackBattleStart();
    static void TrackBattleEnd();
    static void TrackForceQuit();
};

} // namespace Grimhollow
