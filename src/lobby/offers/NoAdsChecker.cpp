/*
 * Mirrors the ads-removed flag onto the offer's button and marker, once at each enabling and again
 * when the subscription made at start reports a change.
 */
#include "lobby/offers/NoAdsChecker.h"

#include "data/UserData.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void NoAdsChecker::UpdateButtonInteraction() {
    bool removed = UserData::AdRemoved().Value();
    if (purcharedMarker) {
        purcharedMarker->SetActive(removed);
    }
    if (button) {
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
