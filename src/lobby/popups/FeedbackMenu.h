#pragma once

#include "engine/widgets/TextInput.h"
#include "ui/manager/UiScreen.h"

namespace Grimhollow {

class RatingMenu;

/// A text field the rating popup leads to; the thank-you popup follows the submission.
class FeedbackMenu : public UiScreen {
public:
    engine::Ref<engine::TextInput> feedback;
    engine::Ref<RatingMenu> ratingMenu;

    void OnSubmitButtonClicked();
    /// Closing the form without sending goes on with the battle's end, as the rating popup does.
    void OnCloseButtonClicked();
};

/// Thanks the player for the feedback; closing it goes on with the battle's end.
class ThankYouMenu : public UiScreen {
public:
    void OnCloseButtonClicked() { Hide(); }
    void Hide() override;
};

} // namespace Grimhollow
