#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"
#include "ui/widgets/AnimatedUIButton.h"

namespace Grimhollow {

class BotPanel;
class ResourceMenu;
class UI_SwitchingMode;

/// The lobby between battles: the day label of the coming wave, the boss warning, the way to the weapon
/// shop (and from there the battle), the settings, the battle pass and the stores, and the switch between
/// the normal and the goldrush mode. Showing it puts the world in its lobby state and gives the first
/// Special and Heavy guns away on their days.
class StartMenu : public UiScreen {
public:
    static StartMenu* Instance() { return instance_.Get(); }
    /// Whether the battle pass exists; false for good once the last season has ended.
    static inline bool isEnableBP = true;

    engine::Ref<AnimatedUIButton> btnPlay;
    engine::Ref<engine::UiImage> imgButtonPlay;
    engine::Sprite spriteButtonPlays[2]; ///< normal day, boss day
    engine::Ref<engine::GameObject> textComingSoon, imgBattlePass, warningBossContent;
    engine::Ref<engine::UiText> txtCurrentWave, txtGoldRush;
    engine::Ref<ResourceMenu> canvasResource;
    engine::Ref<AnimatedUIButton> btnSwitchGoldRushMode, btnSwitchNormalMode;
    engine::Ref<engine::GameObject> imgGoldRushNotification;
    engine::Ref<UI_SwitchingMode> uiSwitchingMode;
    /// The battle-pass entry's tier bar and badge.
    engine::Ref<engine::GameObject> groupBPProcess, warningBP;
    engine::Ref<engine::RectTransform> bpProcess;
    engine::Ref<engine::UiText> textBPTier;
    /// Width of the tier bar for a whole tier, in reference pixels.
    float maxWidth = 280;
    engine::Ref<BotPanel> botPanel;
    /// Real seconds of each fade of the mode switch.
    float switchFadeSeconds = 1.5f;

    void Show() override;
    void Hide() override { UiScreen::Hide(); }
    void ShowDay();
    void OnButtonStartClicked();
    void StartGunStoreFromBotAI() { OnButtonStartClicked(); }
    void ButtonSettingsClicked();
    void OnButtonBattlePassClicked();
    void ButtonSwitchToEndlessMode();
    void ButtonSwitchToNormalMode();
    void CheatLoadEnvironmentScene();
    void CheckWarningBossAppear();
    /// The tier bar: the tier reached and the part of it filled, walked from the season's token requests.
    void UpdateTierInfo();
    /// The pass's badge: a reached tier, a complete quest of the shown week or a week reward to take.
    void CheckWarningForBP();
    void UpdataBotInfo();
    /// Gives gun 3, else gun 4, on its day: one gun a showing.
    static void CheckWeaponUnlocked();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void ShowSteps();
    /// Play's own entrance, beside the border's.
    void PopInPlay();
    void StartSeasonOnItsDay();
    void ShowModeButtons(bool goldrush);
    void CoverThenLoad(bool goldrush);
    void LoadModeScene(bool goldrush);
    void OnModeSceneLoaded(bool goldrush);

    std::uint64_t languageHook_ = 0;
    /// The token count and tier the bar was drawn for, so it is redrawn only on change.
    std::int64_t shownTokens_ = -1;
    static inline engine::Ref<StartMenu> instance_;
};

} // namespace Grimhollow
