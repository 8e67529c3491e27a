#include "lobby/offers/NoAdsChecker.h"

#include "data/UserData.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/AnimatedUIButton.h"

namespace Grimhollow {

void NoAdsChecker::UpdateButtonInteraction() {
    bool removed = UserData::AdRemoved().Value();
    if (purcharedMarker) {
        purcharedMarker->SetActive(removed);
    }
    if (auto* themed = dynamic_cast<AnimatedUIButton*>(button.Get())) {
        removed ? themed->DisableButton() : themed->EnableButton();
    } else if (button) {
        button->interactable = !removed;
    }
}

void NoAdsChecker::OnStart() {
    disposable = UserData::AdRemoved().Subscribe([self = engine::Ref<NoAdsChecker>(this)](const bool&) {
        if (self) {
            self->UpdateButtonInteraction();
        }
    });
}

} // namespace Grimhollow
