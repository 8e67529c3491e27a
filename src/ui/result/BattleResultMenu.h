#pragma once

#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"
#include "ui/result/LuckyWheel.h"
#include "ui/widgets/AnimatedUIButton.h"

#include <cstdint>
#include <optional>

namespace Grimhollow {

/// The screen at a battle's end and the only way on from it: it freezes play, shows the reward and the
/// day, pays the reward once when the player moves on (optionally multiplied by the bar after a video),
/// and leads to the next day, a retry, the weapon shop, giving up or the lobby.
class BattleResultMenu : public UiScreen {
public:
    static BattleResultMenu* Instance() { return instance_.Get(); }
    /// The reward was taken without the video (the next day may then show an interstitial).
    static inline bool isSkipClick = false;
    static inline bool isWin = false;

    engine::Ref<engine::GameObject> _imgTitleGoldrush, _imgTitleNormal;
    engine::Ref<engine::GameObject> win, lose;
    engine::Ref<LuckyWheel> luckyWheel;
    engine::Ref<engine::UiText> txtWinReward, txtWinRewardWithAds, txtGold, txtDay;
    engine::Ref<AnimatedUIButton> btnNextWaveWithAds, btnNextWave;
    engine::Ref<engine::GameObject> luckyWheelAlternate, luckyWheelAlternateButton;
    engine::Ref<engine::GameObject> goldAnimToUserMonney;
    engine::Ref<engine::GameObject> giveUpConfirmDialog;
    /// Next's colour when it stands alone as the only way on: the main action's. Beside the video button
    /// it keeps the colour the scene gave it, so that the video stays the one hot button.
    glm::vec4 nextAloneColor{1};
    /// The gold balance when the screen opened: where the count-up starts.
    std::int64_t curUserMonney = 0;
    /// The video button's reward has been taken in this opening.
    bool isAdWatchedValue = false;

    void Show(bool winBattle);
    void Hide() override;
    void SetUserGold();
    /// The battle's reward in the mode played.
    static std::int64_t Reward();
    /// This opening has paid its reward; nothing more can be paid until the next opening.
    bool HasPaid() const { return paid_; }

    void OnButtonNextClicked();
    void OnButtonNextWithAds();
    void OnRetryButtonClicked();
    void OnShopButtonClicked();
    void OnGiveUpButtonClicked();
    void OnGiveUpConfirmed();
    void OnGiveUpCanceled();
    void OnExitButtonClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void AfterDropIn(bool winBattle);
    void ShowTitle();
    void AddReward();
    void MultiplyReward(int x);
    /// Pays `amount` once, counting it up from `shown`, then runs the continuation.
    void Pay(std::int64_t amount, bool multiplied, engine::UiText* shown);
    void Continue();
    /// The battle shown was the goldrush mode.
    static bool Goldrush();

    /// Puts Next beside the video button when the bar is offered and in the middle, in the main action's
    /// colour, when it stands alone.
    void PlaceNextButton(bool offered);

    static inline engine::Ref<BattleResultMenu> instance_;
    bool paid_ = false;
    std::optional<float> nextButtonX_;         ///< Next's place beside the video button, as the scene set it
    std::optional<glm::vec4> nextBesideColor_; ///< and its colour there
    std::int64_t shownWithAds_ = -1;
    std::uint64_t opening_ = 0;
};

} // namespace Grimhollow
