#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "ui/manager/UiScreen.h"
#include "ui/widgets/AnimatedUIButton.h"

namespace Grimhollow {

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
    /// Gives gun 3, else gun 4, on its day: one gun a showing.
    static void CheckWeaponUnlocked();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void StartSeasonOnItsDay();
    void ShowModeButtons(bool goldrush);
    void CoverThenLoad(bool goldrush);
    void LoadModeScene(bool goldrush);
    void OnModeSceneLoaded(bool goldrush);

    std::uint64_t languageHook_ = 0;
    static inline engine::Ref<StartMenu> instance_;
};

} // namespace Grimhollow
