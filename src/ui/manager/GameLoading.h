#pragma once

#include "engine/widgets/Button.h"
#include "ui/manager/UiScreen.h"
#include "ui/widgets/ProgressBar.h"

namespace Grimhollow {

/// The first screen: fills its bar over `duration`, starts the lobby music at 80 %, then opens the lobby
/// for a returning player or offers a new player a Play button straight into the first battle.
class GameLoading : public UiScreen {
public:
    float duration = 2; ///< seconds the bar takes; shorter hides less of the start-up's settling
    engine::Ref<ProgressBar> loadingBar;
    engine::Ref<engine::GameObject> playButton;
    float progress = 0;
    bool hasStartMusic = false;
    bool IsDone() const { return hasStartMusic; }

    void OnPlayButtonClicked();

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
