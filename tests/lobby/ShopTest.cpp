#include "HeardCues.h"
#include "LobbyFixture.h"

#include "battle/flow/BattleFlow.h"
#include "data/profile/OfferPackage.h"
#include "lobby/popups/UnlockWeaponMenu.h"
#include "lobby/shop/GunStatDisplay.h"
#include "lobby/shop/ItemSelector.h"
#include "lobby/shop/WeaponShopMenu.h"

using namespace Grimhollow;

namespace {

/// The shop with one card per gun of the test table, cards bound and shown as the tab builder does.
class ShopTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        UserData::CurrentWave().SetValue(12); // every test gun is on sale
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("CanvasWeaponShopMenu");
        shop = &object.AddComponent<WeaponShopMenu>();
        selector = &object.AddComponent<ItemSelector>();
        shop->itemSelector = engine::Ref<ItemSelector>(*selector);
        flow = &engine::GameObject::Create("BattleFlow").AddComponent<BattleFlow>();
        for (int id = 1; id <= 6; ++id) {
            auto& card =
                engine::GameObject::Create("Card", object.transform()).AddComponent<GunStatDisplay>();
            card.gunIndex = id;
            card.itemSelector = shop->itemSelector;
            shop->BindItemDisplayData(card);
            card.Init();
        }
    }
    void Select(int gunId) {
        Seconds(1.0 / 60); // the cards subscribe on their first frame
        selector->SelectItem(gunId);
    }
    struct Profile {
        std::int64_t gold;
        int diamond, level, main, energy;
        bool operator==(const Profile&) const = default;
    };
    static Profile Now(int gunId) {
        return {UserData::Gold().Value(), UserData::Diamond().Value(), Level(gunId),
                UserData::EquippedMainWeapon().Value(), UserData::Energy().Value()};
    }

    WeaponShopMenu* shop = nullptr;
    ItemSelector* selector = nullptr;
    BattleFlow* flow = nullptr;
};

} // namespace

TEST_F(ShopTest, APurchaseOneCoinShortChangesNothingAndTheExactPriceBuysAndEquips) {
    struct Case {
        bool gold;
        std::int64_t owned; // the price is 1000 gold or 10 diamonds
        bool bought;
    } cases[] = {{true, 999, false}, {true, 1000, true}, {false, 9, false}, {false, 10, true}};
    for (const auto& c : cases) {
        UserData::WeaponList().Value()->SetWeaponLevel(5, 0);
        UserData::EquippedMainWeapon().SetValue(1);
        UserData::Gold().SetValue(c.gold ? c.owned : 0);
        UserData::Diamond().SetValue(c.gold ? 0 : int(c.owned));
        Select(5);
        Profile before = Now(5);
        c.gold ? shop->OnButtonUnlockByGoldClicked() : shop->OnButtonUnlockByDiamondClicked();
        if (!c.bought) {
            EXPECT_EQ(Now(5), before) << c.gold << " " << c.owned;
        } else {
            EXPECT_EQ(Now(5), (Profile{0, 0, 1, 5, before.energy})) << c.gold;
        }
        selector->SelectItem(1);
    }
}

// Each press is heard as what it does: the buy and equip clicks, a refusal's cancel, an unlock's accept
// and entrance, the hum of an upgrade, the Play button's own sound.
TEST_F(ShopTest, EachPressIsHeardAsWhatItDoes) {
    HeardCues cues({{&UISoundManager::sAccept, "accept"},
                    {&UISoundManager::sCancle, "cancel"},
                    {&UISoundManager::buySoftCClick, "buy gold"},
                    {&UISoundManager::buyHardCClick, "buy diamond"},
                    {&UISoundManager::equipGunClick, "equip"},
                    {&UISoundManager::playGame, "enter"},
                    {&UISoundManager::upgrade, "upgrade"},
                    {&UISoundManager::playButton, "play"}},
                   [this] { Seconds(0.5); }); // every one-shot starts; a loop runs out
    {
        engine::World::BuildScope scope;
        // The figure whose count-up the upgrade's hum goes with.
        shop->panel.damageText =
            engine::Ref<engine::UiText>(engine::GameObject::Create("Damage").AddComponent<engine::UiText>());
    }
    auto heard = [&] { return cues.heard(); };
    using Heard = std::vector<std::string>;
    UserData::WeaponList().Value()->SetWeaponLevel(5, 0);
    UserData::Gold().SetValue(999); // the price is 1000
    Select(5);
    heard();
    shop->OnButtonUnlockByGoldClicked();
    EXPECT_EQ(heard(), (Heard{"buy gold", "cancel"}));
    UserData::Gold().SetValue(1000);
    shop->OnButtonUnlockByGoldClicked();
    EXPECT_EQ(heard(), (Heard{"buy gold", "accept", "enter", "equip"}));
    UserData::Gold().SetValue(1'000'000);
    shop->OnUpgradeButtonClicked();
    Heard upgraded = heard();
    EXPECT_EQ(std::count(upgraded.begin(), upgraded.end(), "upgrade"), 1) << "the figures count up";
    EXPECT_EQ(upgraded.empty() ? "" : upgraded.front(), "accept");
    UserData::Energy().SetValue(0);
    shop->OnPlayButtonClicked();
    Heard played = heard();
    EXPECT_EQ(played.empty() ? "" : played.front(), "play");
}

TEST_F(ShopTest, ANewGunIsAnnouncedByItsSound) {
    HeardCues cues({{&UISoundManager::getNewGun, "new gun"}}, [this] { Seconds(0.5); });
    UnlockWeaponMenu* popup = nullptr;
    {
        engine::World::BuildScope scope;
        popup = &engine::GameObject::Create("CanvasUnlockWeapon").AddComponent<UnlockWeaponMenu>();
    }
    popup->Show(5);
    EXPECT_EQ(cues.heard(), std::vector<std::string>{"new gun"});
}

TEST_F(ShopTest, ALockedGunCanBeBoughtWithDiamondsBeforeItsDay) {
    UserData::CurrentWave().SetValue(0);
    UserData::Diamond().SetValue(10);
    UserData::Gold().SetValue(5000);
    Select(6); // its day is 12
    shop->OnButtonUnlockByGoldClicked();
    EXPECT_EQ(Level(6), 0) << "gold waits for the gun's day";
    shop->OnButtonUnlockByDiamondClicked();
    EXPECT_EQ(Level(6), 1);
    EXPECT_EQ(UserData::Diamond().Value(), 0);
}

// The tables count days from 0 while the lobby calls day 0 "Day 1": the lock names the day the player will
// see in the lobby when the gun opens, and on that day the gun is on sale.
TEST_F(ShopTest, TheLockNamesTheDayOnWhichTheGunOpens) {
    UseShippedAssetsInEnglish();
    {
        engine::World::BuildScope scope;
        shop->panel.unlockLabelText = engine::Ref<engine::UiText>(
            engine::GameObject::Create("UnlockLabel").AddComponent<engine::UiText>());
    }
    const struct {
        int dayIndex; // gun 6 opens at day index 12
        const char* label;
    } cases[] = {{0, "Day 13 to unlock"}, {11, "Day 13 to unlock"}, {12, "Buy now"}};
    for (const auto& c : cases) {
        UserData::CurrentWave().SetValue(c.dayIndex);
        selector->SelectItem(1);
        Select(6);
        EXPECT_EQ(shop->panel.unlockLabelText->GetText(), c.label) << c.dayIndex;
    }
}

TEST_F(ShopTest, ATrialGunIsLentForOneBattleAndGivenBack) {
    UserData::EquippedMainWeapon().SetValue(1);
    Select(5);
    shop->OnBtnTryNowClicked();
    EXPECT_EQ(UserData::CurrentTryGun().Value(), 5);
    EXPECT_EQ(Level(5), 1);
    EXPECT_EQ(UserData::EquippedMainWeapon().Value(), 5);
    EXPECT_EQ(UserData::PreviousMainGunEquipped().Value(), 1)
        << "the trial gun is never recorded as previous";
    EXPECT_EQ(UserData::Energy().Value(), 15);
    Seconds(0.3);
    EXPECT_TRUE(flow->isInBattle);

    resources->ResetGunUnlockByTryAds(); // the battle ends
    EXPECT_EQ(UserData::CurrentTryGun().Value(), 0);
    EXPECT_EQ(Level(5), 0);
    EXPECT_EQ(UserData::EquippedMainWeapon().Value(), 1);
}

TEST_F(ShopTest, ATrialLeftPendingIsEndedBeforeTheNextOne) {
    UserData::EquippedMainWeapon().SetValue(1);
    UserData::Energy().SetValue(0); // the first trial's battle never starts
    Select(5);
    shop->OnBtnTryNowClicked();
    EXPECT_FALSE(flow->isInBattle);
    Select(6);
    shop->OnBtnTryNowClicked();
    EXPECT_EQ(Level(5), 0) << "the pending trial was ended first";
    EXPECT_EQ(UserData::CurrentTryGun().Value(), 6);
    resources->ResetGunUnlockByTryAds();
    EXPECT_EQ(Level(6), 0);
    EXPECT_EQ(UserData::EquippedMainWeapon().Value(), 1) << "the loadout goes back to before both trials";
}

TEST_F(ShopTest, PayingToUpgradeTheTrialGunMakesItThePlayers) {
    UserData::EquippedMainWeapon().SetValue(1);
    UserData::Gold().SetValue(2000);
    Select(5);
    shop->OnBtnTryNowClicked();
    shop->OnUpgradeButtonClicked();
    EXPECT_EQ(Level(5), 2);
    EXPECT_EQ(UserData::Gold().Value(), 0);
    EXPECT_EQ(UserData::CurrentTryGun().Value(), 0);
    resources->ResetGunUnlockByTryAds();
    EXPECT_EQ(Level(5), 2);
    EXPECT_EQ(UserData::EquippedMainWeapon().Value(), 5);
}

// Looking through owned cards during a trial writes each slot's way back, which must stay the player's own
// gun and never the one on loan.
TEST_F(ShopTest, LookingAtOwnedCardsDuringATrialKeepsTheWayBack) {
    UserData::WeaponList().Value()->SetWeaponLevel(1, 1);
    UserData::EquippedMainWeapon().SetValue(1);
    Select(5);
    shop->OnBtnTryNowClicked();
    for (int gunId : {1, 5, 1}) {
        Select(gunId);
    }
    EXPECT_EQ(UserData::PreviousMainGunEquipped().Value(), 1);
    resources->ResetGunUnlockByTryAds();
    EXPECT_EQ(UserData::EquippedMainWeapon().Value(), 1);
}
