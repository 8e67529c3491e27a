// The lobby's screens, built ahead of their first opening while the loading bar fills.
#include "ui/manager/BattleUiManager.h"
#include "ui/manager/GameLoading.h"

namespace Grimhollow {

namespace {

/// What the lobby opens. Building a screen rasterises its pictures, about 30 ms for the store's packs:
/// built on the frame the player taps, that is a frame missed in the screen's entrance.
constexpr const char* LobbyScreens[] = {"CanvasGameStart",  "CanvasWeaponShopMenu", "CanvasStore",
                                        "CanvasBattlePass", "CanvasSettings",       "CanvasEnergy",
                                        "CanvasIapShop"};

/// The share of the loading bar left to the boot's own settling (the first scene, the shaders) before
/// the screens are built, so that they do not lengthen it. At 0.5, the last of them is built a second
/// before the bar is full.
constexpr float BuildFromProgress = 0.5f;

} // namespace

engine::Routine BattleUiManager::BuildLobbyScreensAhead() {
    co_await engine::Until{[this] {
        GameLoading* loading = GameLoadingScreen();
        return loading == nullptr || !loading->gameObject().ActiveSelf() ||
               loading->progress >= BuildFromProgress;
    }};
    // One a frame: together they cost as much as two or three frames.
    for (const char* asset : LobbyScreens) {
        Screen(asset);
        co_await engine::NextFrame{};
    }
}

} // namespace Grimhollow
