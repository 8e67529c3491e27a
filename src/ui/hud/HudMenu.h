#pragma once

#include "battle/wave/IResetable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "ui/widgets/AnimatedUIButton.h"

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Grimhollow {

class BuffShieldIcon;
class TokenResult;

/// The battle HUD's root: the shoot, reload and pause buttons, the four weapon-slot toggles, the firing
/// mask and the wave caption. It reads the battle and forwards the pause button; it decides nothing.
class HudMenu : public engine::Component, public IResetable {
public:
    static HudMenu* Instance() { return instance_.Get(); }
    /// Seconds played in the current battle, on game time; the test bot's log reads it.
    static inline float playingTime = 0;

    engine::Ref<engine::Button> shootButton;
    engine::Ref<AnimatedUIButton> reloadButton, pauseButton;
    std::array<engine::Ref<engine::Toggle>, 4> gunToogles;
    engine::Ref<engine::UiImage> firingButtonMask;
    engine::Ref<engine::UiText> dayText;
    engine::Ref<engine::GameObject> overlapPanel;
    /// The test bot's view square (inside the overlay) and the toggle that shows it.
    engine::Ref<engine::Toggle> toggleBotView;
    engine::Ref<engine::RectTransform> botView;
    engine::Ref<engine::GameObject> containGroupBossTarget;
    engine::Ref<engine::RectTransform> targetBoss; ///< the marker, inside the container
    /// The divine shield's mark; its weapon's shield drives it.
    engine::Ref<BuffShieldIcon> shieldIcon;
    bool isShowBossTarget = false;
    /// The battle-pass token popups, used in turn; `count` is the next one.
    std::vector<engine::Ref<TokenResult>> tokenResults;
    int count = 0;

    void ShowWaveDay();
    void OnGamePaused();
    void OnGameResumed();
    void LockAllButtons();
    void UnlockAllButtons();
    void UnlockShootButton();
    void UnlockGun(int index);
    void SetFiringMaskPercent(float fillAmount);
    void OnToggleBotViewClicked(bool isCheck);
    /// The shoot button's hold and the reload button, handed to the weapon's trigger.
    void OnShootDown();
    void OnShootUp();
    void OnReloadClicked();
    /// The rack index of the weapon equipped in `slot`; -1 when the rack holds none.
    static int RackIndexOfSlot(int slot);
    /// Keeps the weak-spot marker over `position` (world) every frame until HideBossTargetGroup.
    void ShowBossTargetGroup(glm::vec3 position);
    void HideBossTargetGroup();
    /// Shows the next token popup with "+value"; `position` (where the zombie died) is not read.
    void ShowBPTokenUI(glm::vec3 position, int value);
    /// The wave reset: the shoot and reload buttons usable again, whatever the mode.
    void Reset(ResetMode mode) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void SetActionButtons(bool usable);
    engine::Routine FollowBossTarget(glm::vec3 position);
    static inline engine::Ref<HudMenu> instance_;
    std::uint64_t tokenConnection_ = 0;
};

} // namespace Grimhollow
