#pragma once

#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"
#include "ui/widgets/AnimatedUIButton.h"

#include <array>

namespace Grimhollow {

/// Asks, after some won battles, for one to five stars. Five (the minimum to send) open the store page;
/// any rating ends the asking for good. The battle's end goes on when the popup closes.
class RatingMenu : public UiScreen {
public:
    /// The popup, loaded through the screen manager on first need (it waits inactive until shown).
    static RatingMenu* Instance();

    engine::Ref<AnimatedUIButton> rateButton;
    std::array<engine::Ref<AnimatedUIButton>, 5> starsButton;
    std::array<engine::Ref<engine::GameObject>, 5> starFills;
    engine::Ref<engine::UiText> commentText;
    int minStarsToSend = 5;
    int Score = 0;
    bool openUrl = false;

    /// True once for each offer: the battle was won, in the normal mode, on the asking day, and the
    /// player has not rated; it moves the asking day 20 days on.
    bool CanShowRatingMenu() const;
    void StarClicked(int starNum);
    void OnRateButtonClicked();
    void CloseRatingMenu() { Hide(); }
    void Hide() override;
    /// Leaves for the feedback form without going on with the battle's end.
    void OnFeedbackClicked();

protected:
    void OnEnabled() override;
};

/// Continues the battle's end as the rating popup would: the result screen, or the revive offer.
void ContinueBattleEnd();

} // namespace Grimhollow
