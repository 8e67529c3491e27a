#include "UiWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/PointerHandlers.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/manager/GameLoading.h"

using namespace Grimhollow;

namespace {

/// Stands where the weapon's trigger sits on the shoot button: it hears presses as a finger gives them.
struct TriggerProbe : engine::Component, engine::IPointerDownHandler, engine::IPointerUpHandler {
    int downs = 0, ups = 0;
    void OnPointerDown(const engine::PointerData&) override { ++downs; }
    void OnPointerUp(const engine::PointerData&) override { ++ups; }
};

} // namespace

TEST_F(UiWorld, KeysPressTheHudsOwnButtonsAndOnlyWhileAFingerCould) {
    ui().GameLoadingScreen()->gameObject().SetActive(false);
    auto& hud = *HudMenu::Instance();
    auto& probe = hud.shootButton->gameObject().AddComponent<TriggerProbe>();
    auto key = [this](const char* name, bool down) {
        engine::Input::Get().InjectKey(name, down);
        Step();
    };
    key("Space", true);
    EXPECT_EQ(probe.downs, 1);
    key("MouseRight", true); // a second finger on the same button
    key("Space", false);
    key("MouseRight", false);
    EXPECT_EQ(probe.downs, 2);
    EXPECT_EQ(probe.ups, 2);
    hud.LockAllButtons(); // a tutorial prompt: the button is dead for keys as for fingers
    key("Space", true);
    key("Space", false);
    EXPECT_EQ(probe.downs, 2);
    hud.UnlockAllButtons();
    hud.gunToogles[2]->interactable = false;
    key("3", true);
    key("3", false);
    key("2", true);
    key("2", false);
    EXPECT_FALSE(hud.gunToogles[2]->IsOn());
    EXPECT_TRUE(hud.gunToogles[1]->IsOn());
    engine::Input::Get().InjectKey("1", true); // down and up within one frame
    engine::Input::Get().InjectKey("1", false);
    Step();
    Step(); // the lift waits a frame, so the button is seen held
    EXPECT_TRUE(hud.gunToogles[0]->IsOn()) << "a tap shorter than a frame still clicks";
    BattleUiManager::CurrentScreen = "Battle";
    key("Esc", true);
    key("Esc", false);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "GamePaused");
    EXPECT_EQ(BattleUiManager::PrevScreen, "Battle");
}

TEST_F(UiWorld, KeysDoNothingUnderTheLoadingScreen) {
    auto& probe = HudMenu::Instance()->shootButton->gameObject().AddComponent<TriggerProbe>();
    engine::Input::Get().InjectKey("Space", true);
    Step();
    EXPECT_EQ(probe.downs, 0);
}
