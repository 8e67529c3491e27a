// The offers a returning player meets when the lobby first shows: the starter and pro bundles while not
// bought, then the premium pass while the pass runs and is not taken, then the lobby's banner.
#include "battlepass/BattlePassManager.h"
#include "data/UserData.h"
#include "data/profile/OfferPackage.h"
#include "engine/scene/GameObject.h"
#include "framework/common/GameDefine.h"
#include "lobby/menu/StartMenu.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/manager/GameLoading.h"
#include "ui/manager/UiScreen.h"

#include <nlohmann/json.hpp>

namespace Grimhollow {

namespace {

bool Owns(const char* offerId) {
    auto offers = UserData::OfferPackage().Value();
    return offers && offers->HasOffer(offerId);
}

// An offer waits for the lobby: one never opens over the shop or a battle the player went to meanwhile.
bool InLobby() {
    return BattleUiManager::CurrentScreen == "StartMenu";
}

} // namespace

void BattleUiManager::StartOffersWhenDue() {
    auto* remote = Tolvane::FirebaseRemoteConfigManager::Instance();
    if (remote == nullptr) {
        return;
    }
    const auto& config = remote->GameDataConfig();
    auto day = config.find("recommendPackDay");
    if (day != config.end() && day->is_number_integer() &&
        day->get<int>() < UserData::CurrentWave().Value()) {
        Run(CheckingUserOfferData());
    }
}

engine::Routine BattleUiManager::ShowOffer(const char* assetName) {
    co_await engine::Until{InLobby};
    if (UiScreen* offer = Screen(assetName)) {
        offer->Show();
        // Looked up each frame rather than held: the routine may outlive the screens at shutdown.
        co_await engine::Until{[this, assetName] {
            UiScreen* shown = Screen(assetName);
            return shown == nullptr || !shown->gameObject().ActiveSelf();
        }};
    }
}

engine::Routine BattleUiManager::CheckingUserOfferData() {
    co_await engine::Until{[this] {
        GameLoading* loading = GameLoadingScreen();
        return loading == nullptr || !loading->gameObject().ActiveSelf();
    }};
    co_await engine::RealSeconds{0.5f};
    if (!Owns("gh.shop.offerpack.op01")) {
        co_await ShowOffer("CanvasStarterOffer");
    }
    if (!Owns("gh.shop.offerpack.op02")) {
        co_await ShowOffer("CanvasProOffer");
    }
    co_await engine::Until{[] { return BattlePassManager::IsReady; }};
    if (!Owns(Tolvane::GameDefine::SHOP_BP_NORMAL) && !Owns(Tolvane::GameDefine::SHOP_BP_PREMIUM) &&
        StartMenu::isEnableBP && !UserData::isPremiumPass().Value()) {
        co_await ShowOffer("CanvasBattlePassOffers");
    }
    RequestBanner();
}

} // namespace Grimhollow
