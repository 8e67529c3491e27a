// Stands in for the rating popup until the lobby lands: it never asks.
#include "lobby/RatingMenu.h"

namespace Grimhollow {

bool RatingMenu::CanShowRatingMenu() {
    return false;
}

} // namespace Grimhollow
