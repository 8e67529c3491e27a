/*
 * Opens and closes the screens of the menus and the battle, and keeps track of which one is
 * current by name. Screen makes a screen from its prefab at the first request and hands out the
 * same one afterwards; a lookup can yield null, in which case that step is skipped. The opening
 * methods mostly record the name, show the new screen and hide the one it replaces. For the weapon
 * shop, Remember also keeps the screen to go back to, which HideGunStore restores and forgets.
 * Weapon unlock popups form a queue of their own, advanced by OnUpdate.
 */
#include "ui/manager/BattleUiManager.h"
#include <utility>

#include "battle/flow/BattleFlow.h"
#include "data/UserData.h"
#include "engine/scene/World.h"
#include "lobby/offers/CanvasOfferCurrencyPack.h"
#include "lobby/offers/NoAdsOfferMenu.h"
#include "lobby/popups/UnlockWeaponMenu.h"
#include "services/ads/AdsSystem.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "ui/audio/UISoundManager.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/GameLoading.h"
#include "ui/manager/SceneMask.h"
#include "ui/manager/UiScreen.h"
#include "ui/result/BattleResultMenu.h"
#include "ui/tutorial/TutorialMenu.h"

#include <algorithm>
namespace Grimhollow {

namespace {
constexpr const char* ResultAsset = "CanvasBattleResult";

// A screen already closed is left alone, so its Hide does not run a second time. Null is accepted
// because Screen returns it for a missing prefab.
void Off(UiScreen* screen) {
    if (screen != nullptr && screen->gameObject().ActiveSelf()) {
        screen->Hide();
    }
}
} // namespace

// The history is one step deep: going from "StartMenu" to "Store" and then "Energy" leaves "Store"
// as the previous name and loses the first.
void BattleUiManager::SetCurrentScreen(std::string currentScreen) {
    // By value: popups pass PrevScreen itself, which the first line overwrites.
    PrevScreen = std::move(CurrentScreen);
    CurrentScreen = std::move(currentScreen);
}

void BattleUiManager::OnCreated() {
    GlobalReference::OnCreated();
}

void BattleUiManager::OnStart() {
    if (auto* loading = GameLoadingScreen()) {
        loading->gameObject().SetActive(true);
    }
    if (tutorialMenu) {
        tutorialMenu->SetActive(false);
    }
    StartOffersWhenDue();
    // A quick win must not leave the second day's prompt pending: it would freeze the next screen.
    if (auto* flow = BattleFlow::Instance()) {
        battleEnd_ = flow->OnBattleEnd.Subscribe([this](const engine::Unit&) { StopSwitchHeavyTutorial(); });
    }
}

void BattleUiManager::OnDestroyed() {
    // The subscription's callback holds this object by bare pointer, so it must be gone before the
    // object is.
    battleEnd_.Dispose();
    GlobalReference::OnDestroyed();
}

TutorialMenu* BattleUiManager::Tutorial() const {
    return tutorialMenu ? tutorialMenu->GetComponent<TutorialMenu>() : nullptr;
}

UiScreen* BattleUiManager::Screen(std::string_view assetName) {
    // An entry counts only while its ref still points to a screen; once that screen is gone, the
    // next request makes a new one.
    auto found = screens_.find(assetName);
    if (found != screens_.end() && found->second) {
        return found->second.Get();
    }
    std::string path = "Prefabs/UI/" + std::string(assetName);
    auto& world = engine::World::Get();
    if (!world.HasPrefab(path)) {
        return nullptr;
    }
    engine::GameObject* object = world.Instantiate(path, &transform());
    UiScreen* screen = object != nullptr ? object->GetComponentInChildren<UiScreen>(true) : nullptr;
    screens_[std::string(assetName)] = engine::Ref<UiScreen>(screen);
    // Asking for the result screen is enough to create it, even from HideGameOverDialog, so it
    // starts switched off and waits for its own Show.
    if (screen != nullptr && assetName == ResultAsset) {
        screen->gameObject().SetActive(false);
    }
    return screen;
}

GameLoading* BattleUiManager::GameLoadingScreen() {
    // The cast yields null both for a missing screen and for one of another type, so callers need
    // a single test.
    return dynamic_cast<GameLoading*>(Screen("CanvasLoading"));
}

BattleResultMenu* BattleUiManager::BattleResult() {
    return dynamic_cast<BattleResultMenu*>(Screen(ResultAsset));
}

SceneMask* BattleUiManager::Mask() {
    UiScreen* screen = Screen("CanvasSceneMask");
    // SceneMask is looked up as a component on the screen's object, not by casting the screen
    // itself.
    return screen != nullptr ? screen->gameObject().GetComponent<SceneMask>() : nullptr;
}

engine::GameObject* BattleUiManager::DotBackground() {
    if (!dotBackground_) {
        if (UiScreen* screen = Screen("CanvasBackground")) {
            dotBackground_ = engine::Ref<engine::GameObject>(screen->gameObject());
        }
    }
    return dotBackground_.Get();
}

HudMenu* BattleUiManager::hud() const {
    return HudMenu::Instance();
}

bool BattleUiManager::PreviousUiIsGameOver() const {
    // Judged by the type of the remembered screen, not by PrevScreen, which popups overwrite.
    return previousUi_ && dynamic_cast<BattleResultMenu*>(previousUi_.Get()) != nullptr;
}

void BattleUiManager::Remember(UiScreen* screen) {
    previousUi_ = engine::Ref<UiScreen>(screen);
}

void BattleUiManager::ShowStartMenu() {
    SetCurrentScreen("StartMenu");
    if (UiScreen* menu = StartMenu()) {
        menu->DropIn();
    }
}

void BattleUiManager::HideStartMenu() {
    Off(StartMenu());
}

void BattleUiManager::ShowGunStoreFromStart() {
    SetCurrentScreen("WeaponShop");
    // Overrides what SetCurrentScreen has just stored: the shop counts as opened from the start
    // menu, whatever name was current.
    PrevScreen = "StartMenu";
    if (UiScreen* shop = WeaponShopMenu()) {
        shop->Show();
    }
    HideStartMenu();
    // HideGunStore reads this to know where to return.
    Remember(StartMenu());
}

void BattleUiManager::HideGunStore(bool restorePreviousUi) {
    Off(WeaponShopMenu());
    // With nothing remembered there is nowhere to return to, and the names stay as they are.
    if (!previousUi_) {
        return;
    }
    if (restorePreviousUi) {
        RestorePreviousUiFromShop();
    }
    // Forgotten even when it was not restored, so a later close of the shop does not bring back an
    // old screen.
    previousUi_ = nullptr;
}

// The name comes from the screen the shop returns to: PrevScreen is taken by every popup opened over the
// shop (the energy refill's close leaves "Energy" in it).
void BattleUiManager::RestorePreviousUiFromShop() {
    CurrentScreen = PreviousUiIsGameOver() ? "GameOver" : "StartMenu";
    if (!previousUi_) {
        return;
    }
    if (PreviousUiIsGameOver()) {
        // The cast needs no check of its own, as PreviousUiIsGameOver has just tested the type.
        auto* result = static_cast<BattleResultMenu*>(previousUi_.Get());
        result->SetUserGold();
        result->DropIn();
    } else {
        previousUi_->Show();
    }
}

void BattleUiManager::ShowStoreMenu() {
    // A second call while the store is open would replay the sounds and make "Store" its own
    // previous screen.
    if (CurrentScreen == "Store") {
        return;
    }
    HideStartMenu();
    // This test needs the old name, which is why SetCurrentScreen comes after it and not at the
    // top.
    if (CurrentScreen == "WeaponShop") {
        Off(WeaponShopMenu());
    }
    if (UiScreen* store = StoreMenu()) {
        store->Show();
    }
    SetCurrentScreen("Store");
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayButtonClick();
        // The opening sound is held back 0.2 seconds behind the click. No slot may come back,
        // hence the test.
        if (auto* slot = sounds->PlayPanelOpen()) {
            slot->SetDelay(0.2f);
        }
    }
}

void BattleUiManager::ShowSettingsMenu() {
    SetCurrentScreen("Settings");
    if (UiScreen* settings = SettingsMenu()) {
        settings->Show();
    }
    HideStartMenu();
}

void BattleUiManager::HideSettings() {
    Off(SettingsMenu());
    ShowStartMenu();
}

void BattleUiManager::ShowEnergyMenu() {
    // Opens over the screen beneath without hiding it; the name of that screen moves to
    // PrevScreen.
    SetCurrentScreen("Energy");
    if (UiScreen* energy = EnergyMenu()) {
        energy->Show();
    }
}

void BattleUiManager::ShowNoInternetNoti() {
    if (notiNoInternet) {
        notiNoInternet->SetActive(true);
    }
}

void BattleUiManager::PopOpen(UiScreen* screen) {
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayButtonClick();
        if (auto* slot = sounds->PlayPanelOpen()) {
            slot->SetDelay(0.2f);
        }
    }
    if (screen != nullptr) {
        screen->Show();
    }
}

void BattleUiManager::RequestBanner() {
    auto* remote = Tolvane::FirebaseRemoteConfigManager::Instance();
    // Without a remote configuration the banner is not asked for at the top.
    bool top = remote != nullptr && remote->PlaceOnTop();
    if (auto* ads = Tolvane::Ads::AdsSystem::Instance()) {
        // Whether a banner came is of no interest here.
        ads->ShowBannerAds(top, "").Subscribe([](const engine::Unit&) {}, [](const engine::StreamError&) {});
    }
}

void BattleUiManager::ShowBattlePass() {
    SetCurrentScreen("BattlePass");
    if (auto* ads = Tolvane::Ads::AdsSystem::Instance()) {
        // The banner stays away while the battle pass is open; HideBattlePass asks for it again.
        ads->HideBanner();
    }
    HideStartMenu();
    PopOpen(Screen("CanvasBattlePass"));
}

void BattleUiManager::HideBattlePass() {
    RequestBanner();
    Off(Screen("CanvasBattlePass"));
    ShowStartMenu();
}

void BattleUiManager::ShowIAPShop() {
    SetCurrentScreen("IapShop");
    Off(WeaponShopMenu());
    if (UiScreen* shop = Screen("CanvasIapShop")) {
        shop->Show();
    }
}

void BattleUiManager::ShowIAPShopFromStart() {
    SetCurrentScreen("IapShop");
    Off(StartMenu());
    if (UiScreen* shop = Screen("CanvasIapShop")) {
        shop->Show();
    }
}

void BattleUiManager::ShowShopFromSpecialShop() {
    SetCurrentScreen("Shop");
    Off(Screen("CanvasIapShop"));
    if (UiScreen* shop = WeaponShopMenu()) {
        shop->Show();
    }
}

void BattleUiManager::ShowFeedbackFromRating() {
    SetCurrentScreen("Feedback");
    if (UiScreen* feedback = Screen("CanvasFeedbakMenu")) {
        feedback->Show();
    }
    // Taken away without the rating popup's own Hide, which goes on to the result: the thank-you popup
    // does that once the form is done with.
    if (UiScreen* rating = Screen("CanvasRatingMenu");
        rating != nullptr && rating->gameObject().ActiveSelf()) {
        // The qualified call bypasses the virtual dispatch, so the base version runs even though
        // the object is a rating popup.
        rating->UiScreen::Hide();
    }
}

void BattleUiManager::ShowThankYouFromFeedback() {
    SetCurrentScreen("ThankYou");
    if (UiScreen* thanks = Screen("CanvasThankYouMenu")) {
        thanks->Show();
    }
    Off(Screen("CanvasFeedbakMenu"));
}

void BattleUiManager::ShowNoAdsOffer(std::function<void()> nextStep) {
    SetCurrentScreen("NoAdsOffer");
    if (auto* offer = dynamic_cast<NoAdsOfferMenu*>(Screen("CanvasNoAdsOffer"))) {
        offer->Show(std::move(nextStep));
    } else if (nextStep) {
        // The step after the offer must run either way, or whoever passed it would wait for good.
        // An empty function is tested first, because calling one throws.
        nextStep();
    }
}

void BattleUiManager::ShowGoldOffer(std::int64_t valueRequired) {
    // The currency offers leave CurrentScreen and PrevScreen untouched, unlike the other popups
    // opened here.
    if (auto* offer = dynamic_cast<CanvasOfferCurrencyPack*>(Screen("CanvasGoldPackOffer"))) {
        offer->Show(valueRequired, CanvasOfferCurrencyPack::EPackageOfferType::Gold);
    }
}

void BattleUiManager::ShowDiamondOffer(std::int64_t valueRequired) {
    if (auto* offer = dynamic_cast<CanvasOfferCurrencyPack*>(Screen("CanvasDiamondPackOffer"))) {
        offer->Show(valueRequired, CanvasOfferCurrencyPack::EPackageOfferType::Diamond);
    }
}

void BattleUiManager::ShowUnlockWeapon(int gunID) {
    if (gunID == UserData::CurrentTryGun().Value()) {
        return; // a gun lent for one battle is not a new weapon
    }
    // Only the popup on show holds the name: a queued one takes it when its turn comes, so that each
    // close gives back the screen beneath rather than the name of the popup before it.
    if (weaponUnlockList_.empty()) {
        SetCurrentScreen("Unlock Weapon");
    }
    // Each gun has its own popup, and a missing one is filled from a closed popup of another gun
    // before a new one is made. This reference points into the map while TakeClosedUnlockPopup
    // erases a different entry, so the container must keep its references valid across an erase.
    // The entry just added is still empty and is therefore never the one taken.
    auto& popup = unlockWeapon_[gunID];
    if (!popup) {
        popup = TakeClosedUnlockPopup();
    }
    if (!popup) {
        std::string path = "Prefabs/UI/CanvasUnlockWeapon";
        auto& world = engine::World::Get();
        engine::GameObject* object = world.HasPrefab(path) ? world.Instantiate(path, &transform()) : nullptr;
        popup = engine::Ref<UiScreen>(object != nullptr ? object->GetComponentInChildren<UiScreen>(true)
                                                        : nullptr);
    }
    if (!popup) {
        return;
    }
    if (auto* unlock = dynamic_cast<UnlockWeaponMenu*>(popup.Get())) {
        unlock->Show(gunID);
    } else {
        popup->Show();
    }
    // Tested before the popup joins the list, so a list with entries means another popup is ahead.
    // If guns 3 and 5 are unlocked together, 3 stays on show while 5 is shown, filled in and
    // switched off again; once 3 leaves the list, OnUpdate finds 5 in front and switches it on.
    if (!weaponUnlockList_.empty()) {
        popup->gameObject().SetActive(false); // waits its turn
    }
    weaponUnlockList_.push_back(popup);
}

engine::Ref<UiScreen> BattleUiManager::TakeClosedUnlockPopup() {
    for (auto entry = unlockWeapon_.begin(); entry != unlockWeapon_.end(); ++entry) {
        engine::Ref<UiScreen> popup = entry->second;
        bool queued =
            std::find(weaponUnlockList_.begin(), weaponUnlockList_.end(), popup) != weaponUnlockList_.end();
        // A waiting popup is inactive too, so being switched off does not prove it is free; the
        // queue has to be checked as well.
        if (popup && !queued && !popup->gameObject().ActiveSelf()) {
            // The popup is about to serve another gun, so its old entry must go, or two guns would
            // share it. The ref was copied out beforehand, and the loop ends here because the
            // iterator is no longer valid.
            unlockWeapon_.erase(entry);
            return popup;
        }
    }
    return {};
}

// Must be called when a popup closes: one that is inactive but still at the front would be
// switched on again by the next OnUpdate.
void BattleUiManager::RemoveUnLockWeaponPanel(UiScreen* unlock) {
    // Runs from the back so that an erase does not shift the entries still to be visited. The test
    // before the decrement also ends the loop at once for an empty list, and a popup queued twice
    // loses both places.
    for (auto at = weaponUnlockList_.size(); at-- > 0;) {
        if (weaponUnlockList_[at].Get() == unlock) {
            weaponUnlockList_.erase(weaponUnlockList_.begin() + std::ptrdiff_t(at));
        }
    }
}

void BattleUiManager::OnUpdate() {
    // A waiting popup shows the frame after the one before it closed, without its entrance again.
    if (!weaponUnlockList_.empty() && weaponUnlockList_.front() &&
        !weaponUnlockList_.front()->gameObject().ActiveSelf()) {
        // Switching the popup on makes the condition false, so the name is recorded once per turn
        // and not in each frame.
        SetCurrentScreen("Unlock Weapon");
        weaponUnlockList_.front()->gameObject().SetActive(true);
    }
}

void BattleUiManager::ShowTutorial() {
    SetCurrentScreen("Tutorial");
    if (tutorialMenu) {
        tutorialMenu->SetActive(true);
    }
    if (TutorialMenu* tutorial = Tutorial()) {
        tutorial->ShowAimTutorial();
    }
}

void BattleUiManager::ShowSwitchHeavyTutorial() {
    SetCurrentScreen("BazookaTutorial");
    // The handle is kept so that the end of the battle can call off the prompt during its wait.
    heavyPrompt_ = Run(SwitchHeavyPrompt());
}

void BattleUiManager::StopSwitchHeavyTutorial() {
    Stop(heavyPrompt_);
}

engine::Routine BattleUiManager::SwitchHeavyPrompt() {
    // Game time: the wait stands still behind a pause.
    co_await engine::Seconds{12};
    if (tutorialMenu) {
        tutorialMenu->SetActive(true);
    }
    if (TutorialMenu* tutorial = Tutorial()) {
        tutorial->ShowSwitchGunTutorial(3); // the heavy slot
    }
}

void BattleUiManager::HideSwitchGunTutorial() {
    int day = UserData::CurrentWave().Value();
    TutorialMenu* tutorial = Tutorial();
    // The switching lesson belongs to waves 0 and 1; on later ones the call does nothing.
    if ((day == 0 || day == 1) && isInSwitchingTutorial && tutorial != nullptr) {
        tutorial->HideSwitchGunTutorial();
    }
}

void BattleUiManager::ShowGameOverDialog(bool win) {
    // Written directly, so PrevScreen keeps the name it had.
    CurrentScreen = "GameOver";
    if (tutorialMenu) {
        tutorialMenu->SetActive(false);
    }
    if (auto* result = BattleResult()) {
        result->Show(win);
    }
}

void BattleUiManager::HideGameOverDialog() {
    if (auto* result = BattleResult()) {
        result->Hide();
    }
}

void BattleUiManager::ShowResurrectMenu() {
    CurrentScreen = "Resurrect";
    if (UiScreen* revive = ResurrectMenu()) {
        // Switched on and off by its object, so neither Show nor Hide of the screen runs.
        revive->gameObject().SetActive(true);
    }
}

void BattleUiManager::HideResurrectMenu() {
    PrevScreen = "Resurrect";
    CurrentScreen = "Battle";
    if (UiScreen* revive = ResurrectMenu()) {
        revive->gameObject().SetActive(false);
    }
}

void BattleUiManager::ShowGamePausedDialog() {
    CurrentScreen = "GamePaused";
    if (UiScreen* pause = GamePausedDialog()) {
        pause->Show();
    }
}

void BattleUiManager::HideGamePausedDialog() {
    CurrentScreen = PrevScreen;
    Off(GamePausedDialog());
    // The HUD is told of the resume even if the dialog was already closed.
    if (HudMenu* menu = hud()) {
        menu->OnGameResumed();
    }
}

void BattleUiManager::ShowGunStoreFromGameOver(bool fromShopButton) {
    (void)fromShopButton; // the shop opens the same way from either button
    SetCurrentScreen("WeaponShop");
    PrevScreen = "GameOver";
    BattleResultMenu* result = BattleResult();
    Off(result);
    if (UiScreen* shop = WeaponShopMenu()) {
        shop->Show();
    }
    // Lets HideGunStore return to the result, with its gold refreshed by
    // RestorePreviousUiFromShop. A null result clears the memory instead.
    Remember(result);
}

void BattleUiManager::ShowStartFromGameOver() {
    SetCurrentScreen("Start");
    PrevScreen = "GameOver";
    BattleResultMenu* result = BattleResult();
    Off(result);
    if (UiScreen* menu = StartMenu()) {
        menu->Show();
    }
    Remember(result);
}

void BattleUiManager::ShowRatingMenu() {
    SetCurrentScreen("Rating");
    if (UiScreen* rating = Screen("CanvasRatingMenu")) {
        rating->gameObject().SetActive(true);
    }
}

void BattleUiManager::ShowSceneMask(std::function<void()> actionBehindMask) {
    if (SceneMask* mask = Mask()) {
        mask->StartMasking(std::move(actionBehindMask));
    } else if (actionBehindMask) {
        // Without a mask the action runs uncovered and at once, since the work behind it has to be
        // done regardless.
        actionBehindMask();
    }
}

void BattleUiManager::HideSceneMask() {
    if (SceneMask* mask = Mask()) {
        mask->StartHiding();
    }
}

void BattleUiManager::OnShoot() {
    // Shots matter to the tutorial on wave 0 alone; later ones leave hasShot as it was.
    if (UserData::CurrentWave().Value() != 0) {
        return;
    }
    hasShot = true;
    if (TutorialMenu* tutorial = Tutorial(); tutorial != nullptr && isInShootingTutorial) {
        tutorial->HideShootingTutorial();
    }
}

} // namespace Grimhollow
