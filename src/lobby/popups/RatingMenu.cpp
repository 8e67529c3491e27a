/*
 * Runs the star rating popup between a won battle and the rest of its end. CanShowRatingMenu
 * decides whether to ask, StarClicked stores the score and whether the store page should open, and
 * OnRateButtonClicked acts on that. Hide resumes the battle's end through ContinueBattleEnd, while
 * the feedback route leaves that to the next popup.
 */
#include "lobby/popups/RatingMenu.h"

#include "battle/flow/BattleFlow.h"
#include "data/UserData.h"
#include "engine/platform/UrlOpener.h"
#include "framework/app/AppSettings.h"
#include "lobby/LobbyText.h"
#include "ui/BattleUiManager.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {

// Added to a wave number, not to a calendar date: an ask on wave 5 sets the next one to wave 25.
constexpr int DaysBetweenAsks = 20;

void SetUsable(const engine::Ref<AnimatedUIButton>& button, bool usable) {
    if (button) {
        button->interactable = usable;
    }
}

} // namespace

// Reads the result from the UI manager's isWin. Without the manager or the flow it does nothing.
void ContinueBattleEnd() {
    auto* ui = BattleUiManager::Instance();
    auto* flow = BattleFlow::Instance();
    if (ui == nullptr || flow == nullptr) {
        return;
    }
    ui->isWin ? flow->OnBattleWon() : flow->OnBattleLost();
}

RatingMenu* RatingMenu::Instance() {
    auto* ui = BattleUiManager::Instance();
    return ui != nullptr ? dynamic_cast<RatingMenu*>(ui->Screen("CanvasRatingMenu")) : nullptr;
}

// Although const, a true answer changes saved data, so call it only when the popup will really be
// shown. A missing player counts as normal mode.
bool RatingMenu::CanShowRatingMenu() const {
    auto* ui = BattleUiManager::Instance();
    auto* player = Player::Instance();
    if (ui == nullptr || !ui->isWin || (player != nullptr && !player->IsNormalMode())) {
        return false;
    }
    if (UserData::CurrentWave().Value() != UserData::ShowRatingWave().Value() ||
        UserData::HasRated().Value()) {
        return false;
    }
    UserData::ShowRatingWave().SetValue(UserData::ShowRatingWave().Value() + DaysBetweenAsks);
    return true;
}

// Each opening starts with no star lit and the rate button off until a star is chosen.
void RatingMenu::OnEnabled() {
    if (commentText) {
        commentText->SetText(LobbyText("popup.rating.desc"));
    }
    SetUsable(rateButton, false);
    for (auto& fill : starFills) {
        if (fill) {
            fill->SetActive(false);
        }
    }
}

void RatingMenu::StarClicked(int starNum) {
    static const char* keys[] = {"popup.rating.onestar", "popup.rating.twostar", "popup.rating.threestar",
                                 "popup.rating.fourstar", "popup.rating.fivestar"};
    Score = starNum;
    openUrl = starNum >= minStarsToSend;
    if (commentText) {
        // Stars 1 to 5 map to keys 0 to 4; a number outside that range falls back to the general
        // description.
        commentText->SetText(
            LobbyText(starNum >= 1 && starNum <= 5 ? keys[starNum - 1] : "popup.rating.desc"));
    }
    for (int i = 0; i < 5; ++i) {
        if (starFills[i]) {
            starFills[i]->SetActive(i < starNum);
        }
    }
    SetUsable(rateButton, true);
}

void RatingMenu::OnRateButtonClicked() {
    // HasRated must be tested before it is set below, or the store page would not open.
    if (openUrl && !UserData::HasRated().Value()) {
        if (!Tolvane::AppSettings::storePage.empty()) {
            engine::UrlOpener::Open(Tolvane::AppSettings::storePage);
        }
        SetUsable(rateButton, false);
        for (auto& star : starsButton) {
            SetUsable(star, false);
        }
    }
    // Any number of stars counts as rated: the game stops asking.
    UserData::HasRated().SetValue(true);
    Hide();
}

void RatingMenu::Hide() {
    UiScreen::Hide();
    ContinueBattleEnd();
}

void RatingMenu::OnFeedbackClicked() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowFeedbackFromRating();
    }
    // The base Hide is called on purpose: this class's own Hide would continue the battle's end
    // while the feedback form is opening.
    UiScreen::Hide();
}

} // namespace Grimhollow
