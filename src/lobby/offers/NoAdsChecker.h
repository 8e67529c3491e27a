#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/widgets/Button.h"
#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

/// Sits on the no-ads offer's button: once ads are removed the button is off and its marker shows.
class NoAdsChecker : public Tolvane::GlobalReference<NoAdsChecker> {
public:
    engine::Ref<engine::GameObject> purcharedMarker;
    engine::Ref<engine::Button> button;

    void UpdateButtonInteraction();

protected:
    void OnEnabled() override { UpdateButtonInteraction(); }
    void OnStart() override;
    void OnDestroyed() override { disposable.Dispose(); }

private:
    engine::Disposable disposable;
};

} // namespace Grimhollow
