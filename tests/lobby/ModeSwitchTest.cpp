/*
 * Drives the lobby menu through its switch between the normal and goldrush modes and checks what
 * is active at each stage. The fixture builds a small lobby by hand, with a player, a menu and a
 * fade overlay, on a day that shows both the goldrush button and the boss warning. Tests press the
 * menu's own methods, then let simulated time pass, so their expectations depend on the order of
 * calls and on the summed waits.
 */
#include "LobbyFixture.h"

#include "battle/spawn/SpawnZombies.h"
#include "data/tables/BattleWaveConfig.h"
#include "lobby/menu/StartMenu.h"
#include "lobby/menu/UI_SwitchingMode.h"
#include "ui/effects/UIPostEffectController.h"
#include "weapons/player/Player.h"

using namespace Grimhollow;

namespace {

class ModeSwitchTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The wave value indexes this table from zero, so value 40 reads row 40, named Day 41. The
        // 42 rows cover indexes 0 to 41, which leaves one row after the current day.
        auto waves = std::make_shared<Tolvane::BattleWaveConfig>();
        waves->dataArray.resize(42);
        waves->dataArray[40].WaveName = "Day 41";
        waves->dataArray[40].Type9Count = 1; // a boss day
        waves->Singleton();
        UserData::CurrentWave().SetValue(40);
        // The scope stays open until SetUp returns, so the menu's and overlay's references are all
        // assigned inside it.
        engine::World::BuildScope scope;
        player = &engine::GameObject::Create("Player").AddComponent<Player>();
        auto& object = engine::GameObject::Create("CanvasGameStart");
        auto child = [&](const char* name) {
            return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, object.transform()));
        };
        auto button = [&](const char* name) {
            return engine::Ref<AnimatedUIButton>(child(name)->AddComponent<AnimatedUIButton>());
        };
        menu = &object.AddComponent<StartMenu>();
        menu->btnSwitchGoldRushMode = button("Lobby.Mode");
        menu->btnSwitchNormalMode = button("Lobby.ModeNormal");
        menu->imgGoldRushNotification = child("NewModeDot");
        menu->warningBossContent = child("BossWarning");
        menu->txtGoldRush =
            engine::Ref<engine::UiText>(child("GoldrushTitle")->AddComponent<engine::UiText>());
        auto& overlay = child("SwitchingMode")->AddComponent<UI_SwitchingMode>();
        overlay.imgBG = engine::Ref<engine::UiImage>(overlay.gameObject().AddComponent<engine::UiImage>());
        overlay.imgBlockTouch = child("BlockTouch");
        // The touch blocker starts inactive, so blocking seen later comes from the switch and not
        // from the setup.
        overlay.imgBlockTouch->SetActive(false);
        menu->uiSwitchingMode = engine::Ref<UI_SwitchingMode>(overlay);
        fade = &overlay;
        engine::GameObject::Create("Effects").AddComponent<UIPostEffectController>();
    }
    // Asks whether the object and its parents are active; a widget faded to transparent but still
    // active counts as shown.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->ActiveInHierarchy(); }
    template <class T>
    bool Shown(const engine::Ref<T>& component) const {
        return component->gameObject().ActiveInHierarchy();
    }

    Player* player = nullptr;
    StartMenu* menu = nullptr;
    UI_SwitchingMode* fade = nullptr;
};

} // namespace

TEST_F(ModeSwitchTest, GoldrushAndBackBehindABlockingFade) {
    Seconds(0.1);
    EXPECT_TRUE(Shown(menu->btnSwitchGoldRushMode));
    EXPECT_FALSE(Shown(menu->btnSwitchNormalMode));
    EXPECT_TRUE(Shown(menu->imgGoldRushNotification));
    EXPECT_TRUE(Shown(menu->warningBossContent));

    menu->ButtonSwitchToEndlessMode();
    // No time has passed since the press, so these four checks pin what the call does at once,
    // before the fade advances.
    EXPECT_EQ(player->gameMode, Tolvane::GameDefine::EGameMode::Goldrush) << "the mode changes at the start";
    EXPECT_FALSE(Shown(menu->btnSwitchGoldRushMode)) << "the buttons swap under the fade";
    EXPECT_TRUE(Shown(menu->btnSwitchNormalMode));
    EXPECT_TRUE(fade->IsBlocking());
    Seconds(2.0);
    EXPECT_TRUE(fade->IsBlocking()) << "still fading out";
    EXPECT_FALSE(Shown(menu->warningBossContent)) << "no boss warning in goldrush";
    // Brings the total to 3.2 seconds: the overlay blocks at 2.0 and has let go by 3.2. The
    // caption outlasts it, still active here and gone by 4.2.
    Seconds(1.2);
    EXPECT_FALSE(fade->IsBlocking());
    EXPECT_TRUE(UserData::IsPlayedGoldRush().Value());
    EXPECT_FALSE(Shown(menu->imgGoldRushNotification));
    EXPECT_TRUE(Shown(menu->txtGoldRush));
    Seconds(1.0);
    EXPECT_FALSE(Shown(menu->txtGoldRush)) << "the mode's caption swells and fades out like a day caption";

    menu->ButtonSwitchToNormalMode();
    EXPECT_EQ(player->gameMode, Tolvane::GameDefine::EGameMode::Normal);
    EXPECT_FALSE(Shown(menu->txtGoldRush));
    Seconds(3.2);
    EXPECT_FALSE(fade->IsBlocking());
    EXPECT_TRUE(Shown(menu->warningBossContent)) << "the boss day warns again";
    EXPECT_TRUE(Shown(menu->btnSwitchGoldRushMode));
    EXPECT_FALSE(Shown(menu->imgGoldRushNotification)) << "the new-mode dot never comes back";
}

TEST_F(ModeSwitchTest, TheGoldrushButtonWaitsForItsDay) {
    UserData::CurrentWave().SetValue(39);
    // The day changed after SetUp built the menu, so switching it off and on makes it enable again
    // under the new value. Day value 39 hides the button that 40 shows.
    menu->gameObject().SetActive(false);
    menu->gameObject().SetActive(true);
    EXPECT_FALSE(Shown(menu->btnSwitchGoldRushMode));
}

// The next day's scene builds its spawn list while the lobby shows; a spawner left running would walk that
// day's zombies up to the post behind the menus and strike the player there. Only a battle's start runs it.
TEST_F(ModeSwitchTest, EveryShowingOfTheLobbyRestsTheSpawner) {
    SpawnZombies* spawner = nullptr;
    {
        engine::World::BuildScope scope;
        spawner = &engine::GameObject::Create("Spawner").AddComponent<SpawnZombies>();
    }
    // The second round resumes the spawner again, so a menu that rested it only on its first
    // showing would fail here.
    for (int battle = 0; battle < 2; ++battle) {
        spawner->Resume(); // the battle's start
        Seconds(0.1);
        menu->gameObject().SetActive(false);
        menu->Show();
        EXPECT_FALSE(spawner->IsEnabled()) << battle;
    }
}
