#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// The first-battle tutorial screen (the screen manager's `tutorialMenu` object carries it).
class TutorialMenu : public engine::Component {
public:
    /// The first day's aiming tutorial was shown.
    bool hasShownAimingTut = false;
};

} // namespace Grimhollow
