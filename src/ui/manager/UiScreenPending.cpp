// TEMPORARY: the screens developer replaces this file; these show and hide without the entrances.
#include "ui/manager/UiScreen.h"

#include "engine/scene/GameObject.h"

namespace Grimhollow {

void UiScreen::Show() {
    gameObject().SetActive(true);
}

void UiScreen::Hide() {
    gameObject().SetActive(false);
}

void UiScreen::DropIn(std::function<void()> onNext) {
    gameObject().SetActive(true);
    if (onNext) {
        onNext();
    }
}

} // namespace Grimhollow
