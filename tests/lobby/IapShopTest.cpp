/*
 * Tests what the gold shop pays out and when. The fixture builds a shop with one bag over a
 * two-row wave table, and the tests press the bag or apply a purchase and then read the profile's
 * gold. A payout starts an animation, so the tests step the world past it before they try again.
 */
#include "LobbyFixture.h"

#include "data/tables/BattleWaveConfig.h"
#include "data/texts/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/UiText.h"
#include "lobby/store/GoldBag.h"
#include "lobby/store/IAPShopMenu.h"

using namespace Grimhollow;

namespace {

// The special shop with one bag of ten times the day's base; days 0 and 1 have bases 500 and 1500.
class IapShopTest : public LobbyTest {
protected:
    void SetUp() override {
        // The base fixture resets the world and the profile, so it has to run before anything is
        // built here.
        LobbyTest::SetUp();
        UseShippedAssetsInEnglish();
        auto waves = std::make_shared<Tolvane::BattleWaveConfig>();
        for (int base : {500, 1500}) {
            Tolvane::BattleWaveConfigData row;
            row.GoldBagBase = base;
            waves->dataArray.push_back(row);
        }
        waves->Singleton();
        UserData::CurrentWave().SetValue(1);
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("CanvasIapShop");
        shop = &object.AddComponent<IAPShopMenu>();
        auto& bagObject = engine::GameObject::Create("Bag", object.transform());
        bag = &bagObject.AddComponent<GoldBag>();
        bag->goldMultiplier = 10;
        bag->descriptionText = engine::Ref<engine::UiText>(
            engine::GameObject::Create("Desc", bagObject.transform()).AddComponent<engine::UiText>());
        object.SetActive(false);
    }
    // Plain pointers: the objects belong to the world, which the base TearDown resets.
    IAPShopMenu* shop = nullptr;
    GoldBag* bag = nullptr;
};

} // namespace

TEST_F(IapShopTest, ABagFollowsTheDayAndEveryPressPaysOnceItsCoinsHaveLanded) {
    UserData::Gold().SetValue(100);
    shop->Show();
    // Wave index 1 has base 1500, times the multiplier of 10.
    EXPECT_EQ(bag->GoldAtCurrentLevel(), 15000);
    EXPECT_EQ(bag->descriptionText->GetText(), "Receive 15K gold");
    shop->OnGoldBagClicked(*bag);
    shop->OnGoldBagClicked(*bag);
    EXPECT_EQ(UserData::Gold().Value(), 15100) << "the second press fell while the coins flew";
    Seconds(IAPShopMenu::AnimSeconds + 0.1);
    shop->OnGoldBagClicked(*bag);
    EXPECT_EQ(UserData::Gold().Value(), 30100);

    // Past the end of the wave table a bag holds nothing rather than reading outside it.
    UserData::CurrentWave().SetValue(7);
    // The table has two rows, so index 7 has no base to multiply.
    EXPECT_EQ(bag->GoldAtCurrentLevel(), 0);
}

TEST_F(IapShopTest, RemovingAdsIsGrantedOnceWithItsGoldAndOnlyForItsProduct) {
    shop->Show();
    shop->ApplyPurchasedPack("gh.grimhollow.gold");
    EXPECT_FALSE(UserData::AdRemoved().Value());
    EXPECT_EQ(UserData::Gold().Value(), 0);
    shop->ApplyPurchasedPack(IAPShopMenu::NoAdsProductId());
    EXPECT_TRUE(UserData::AdRemoved().Value());
    EXPECT_EQ(UserData::Gold().Value(), IAPShopMenu::NoAdsGold);
    // Lets the animation finish, so the second grant is refused because the ads are already
    // removed and not because coins are still flying.
    Seconds(IAPShopMenu::AnimSeconds + 0.1);
    shop->ApplyPurchasedPack(IAPShopMenu::NoAdsProductId());
    EXPECT_EQ(UserData::Gold().Value(), IAPShopMenu::NoAdsGold);
}
