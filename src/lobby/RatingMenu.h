#pragma once

#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

/// The rating popup.
class RatingMenu : public Tolvane::GlobalReference<RatingMenu> {
public:
    /// True after a won normal battle on the rating day when the player has not rated; moves that day on.
    bool CanShowRatingMenu();
};

} // namespace Grimhollow
