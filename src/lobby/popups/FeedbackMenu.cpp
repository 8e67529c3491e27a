/*
 * Collects feedback text and sees that the battle's end still follows. Closing the form continues
 * it directly; submitting opens the thank-you popup, whose Hide continues it.
 */
#include "lobby/popups/FeedbackMenu.h"

#include "engine/core/Log.h"
#include "lobby/popups/RatingMenu.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "ui/BattleUiManager.h"

namespace Grimhollow {

void FeedbackMenu::OnSubmitButtonClicked() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowThankYouFromFeedback();
    }
    UiScreen::Hide();
    // A missing rating popup is reported as score 0, a missing input as empty text.
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackRatingFeedback(
        ratingMenu ? ratingMenu->Score : 0, feedback ? feedback->GetText() : std::string());
    engine::Log::Info("Submitted Feedback");
}

void FeedbackMenu::OnCloseButtonClicked() {
    UiScreen::Hide();
    ContinueBattleEnd();
}

void ThankYouMenu::Hide() {
    UiScreen::Hide();
    ContinueBattleEnd();
}

} // namespace Grimhollow
