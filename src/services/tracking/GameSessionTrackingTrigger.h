#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tolvane::Tracking {

class GameSessionDataProvider;

/// Starts one play session a process, as soon as tracking is ready ("OnSessionStart"), and ends one each
/// time the application goes to the background ("OnSessionEnd"). The progress is saved at the start,
/// once more right after, every minute while the game runs, and at each trip to the background.
class GameSessionTrackingTrigger : public engine::Component {
public:
    engine::Ref<GameSessionDataProvider> dataProvider;
    /// Game seconds between saves of the running session. Lower loses less play time to a crash and
    /// writes the save more often.
    float saveInterval = 60;

protected:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine WaitForTracking();
    engine::Routine UpdateSession();
    void StartNewSession();
};

} // namespace Tolvane::Tracking
