#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "framework/singletons/GlobalReference.h"

#include <cstdint>
#include <functional>

namespace Grimhollow {

class BattleResultMenu;

/// The interface's shared movements, so that every screen opens, closes and rewards in one style: the
/// backdrop that darkens the game behind an open screen, the pop and drop-in entrances, a number
/// count-up, the day caption and the result screen's reward sequence. Real time unless stated, so they
/// play while a screen has frozen the game.
class UIPostEffectController : public Tolvane::GlobalReference<UIPostEffectController> {
public:
    float effDuration = 0.6f;    ///< seconds of a backdrop fade
    float uiAnimDuration = 0.3f; ///< seconds of the pop entrance
    float offset = 0.5f;         ///< backdrop weight a fade-in starts from
    float animScale = 2;         ///< scale added to a counting label at each step
    glm::vec4 animColor{0.45f, 0.95f, 0.35f, 1};
    engine::Ease countEaseType = engine::Ease::OutBack;
    /// The full-screen shade behind open screens; its alpha follows the backdrop weight.
    engine::Ref<engine::UiImage> backdrop;
    float backdropAlpha = 0.72f; ///< alpha at weight 1; darker hides more of the battle

    void EnableEffect(engine::RectTransform& animObj);
    void EnableEffectVertical(engine::RectTransform& animObj, std::function<void()> onNext = {});
    /// The same, with the panel set to `scale` instead of 1.
    void EnableEffectVertical(engine::RectTransform& animObj, glm::vec3 scale, std::function<void()> onNext);
    void DisableEffect(engine::RectTransform* animObj, engine::GameObject& inactiveObj);
    void DisableEffectVertical(engine::RectTransform* animObj, engine::GameObject& inactiveObj) {
        DisableEffect(animObj, inactiveObj);
    }
    void PopOut(engine::GameObject& object);

    /// Counts a label from `oldValue` to `newValue`, swelling at each step; it ends on `newValue` exactly.
    void AnimUIText(engine::UiText& text, std::int64_t oldValue, std::int64_t newValue,
                    glm::vec4 defaultColor, float duration, float delayTime);
    /// The day caption: two seconds, then it swells and fades in half a second (game time).
    engine::Sequence AnimDayInfo(engine::UiText& text, std::function<void()> callback = {});
    /// The result screen's reward: the amount pops, coins fly to the balance, the balance counts up to
    /// the gold now owned, and `onNext` runs when the count ends (at once when there is nothing to count).
    void PlayLevelCompleted(engine::UiText& txtReward, engine::UiText& txtGold,
                            BattleResultMenu& gameOverMenu, std::function<void()> onNext,
                            engine::Transform* holder = nullptr);

    /// A shop's balance: coins fly from `goldAnimToUserMoney` to `userMoney`, which counts up from
    /// `curUserMoney` to the gold owned; the gold box shows meanwhile if it was hidden.
    void AnimMoney(engine::GameObject& goldBox, engine::GameObject& goldAnimToUserMoney,
                   engine::UiText& userMoney, std::int64_t curUserMoney);
    void ShowGoldBox(engine::GameObject& goldBox);
    /// Shrinks the box away 2 s later.
    void HideGoldBox(engine::GameObject& goldBox);

    // Tutorial hints; the pulses run until the tutorial cancels the interface tweens.
    void AnimTutorial(engine::RectTransform& background, engine::Transform& guide, float bgXPos, float scale);
    void AnimDragMotion(engine::RectTransform& obj, float distance);
    void AnimTapMotion(engine::Transform& obj, engine::Transform* buttonHighlight, float scaleIcon);
    void AnimHighlightBox(engine::Transform& highlight, float scale);

    float Weight() const { return weight_; }

protected:
    void OnUpdate() override;

private:
    void StartFade(bool in);
    void CoinStep(BattleResultMenu& menu, glm::vec2 from, engine::UiText& txtGold,
                  std::function<void()> onNext);
    /// Coins under `coins` fly from `from` to the label (window points), popping it as each arrives.
    void FlyCoins(engine::GameObject& coins, glm::vec2 from, engine::UiText& label);
    /// Pulses `target` between scale 1 and `scale` for ever, `delay` seconds from now.
    void Pulse(engine::Transform& target, float scale, float half, engine::Ease ease, float delay);

    float countAnim_ = 0;
    bool isEnable_ = false;
    float weight_ = 0;
};

} // namespace Grimhollow
