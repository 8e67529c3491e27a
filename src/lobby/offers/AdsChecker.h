#pragma once

#include "data/waves/ResetMode.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/AnimatedUIButton.h"

namespace Grimhollow {

/// Sits on a rewarded-video button: clickable only while a video can be watched (or ads are removed)
/// and the offer behind the button has not been used. A change of either shows at once, so a button
/// never stays live over a used offer nor dead over an available one.
class AdsChecker : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<AnimatedUIButton> panelButton; ///< optional; kept in step with `button`

    bool IsAdWatched() const { return isAdWatchedValue; }
    void IsAdWatched(bool watched);
    /// The ads facade is ready and its adapter has a video loaded.
    static bool isVideoAvailable();
    /// Whether the offer can be taken now, as the button shows it.
    bool IsUsable() const;
    void UpdateButtonInteraction();
    /// Every wave reset makes the offer available again.
    void Reset(ResetMode mode);

protected:
    void OnEnabled() override { UpdateButtonInteraction(); }
    void OnStart() override;
    void OnDestroyed() override { disposable.Dispose(); }

private:
    engine::Routine WatchAvailability();

    bool isAdWatchedValue = false;
    engine::Disposable disposable;
};

} // namespace Grimhollow
