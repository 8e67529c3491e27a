/*
 * Switches a screen's object on and off, leaving the panel's movement to the shared effect
 * controller when there is one. Without it, screens simply appear and disappear.
 */
#include "ui/manager/UiScreen.h"

#include "engine/scene/GameObject.h"
#include "ui/effects/UIPostEffectController.h"

namespace Grimhollow {

void UiScreen::Show() {
    gameObject().SetActive(true);
    if (auto* effects = UIPostEffectController::Instance(); effects != nullptr && border) {
        effects->EnableEffect(*border);
    }
}

void UiScreen::Hide() {
    if (auto* effects = UIPostEffectController::Instance()) {
        effects->DisableEffect(border.Get(), gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

void UiScreen::DropIn(std::function<void()> onNext) {
    gameObject().SetActive(true);
    auto* effects = UIPostEffectController::Instance();
    if (effects != nullptr && border) {
        effects->EnableEffectVertical(*border, std::move(onNext));
    } else if (onNext) {
        // Nothing moves in this case, so the follow-up runs before DropIn returns.
        onNext();
    }
}

} // namespace Grimhollow
