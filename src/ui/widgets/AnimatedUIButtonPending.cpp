// TEMPORARY: the screens developer replaces this file with the animated button.
#include "ui/widgets/AnimatedUIButton.h"

namespace Grimhollow {

void AnimatedUIButton::EnableButton() {
    interactable = true;
}

void AnimatedUIButton::DisableButton() {
    interactable = false;
}

} // namespace Grimhollow
