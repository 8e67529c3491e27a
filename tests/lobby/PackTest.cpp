#include "LobbyFixture.h"

#include "data/tables/ConfigGoldPack.h"
#include "data/tables/ConfigOfferPack.h"
#include "data/texts/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Reachability.h"
#include "lobby/shop/GunStatDisplay.h"
#include "lobby/shop/TrialGun.h"
#include "lobby/store/StorePackages.h"

using namespace Grimhollow;

namespace {

/// One gold pack and one offer of gold and gun 5, in English.
class PackTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        UseShippedAssetsInEnglish();
        auto gold = std::make_shared<Tolvane::ConfigGoldPack>();
        Tolvane::ConfigGoldPackData goldRow;
        goldRow.ID = "gold";
        goldRow.PriceDisplay = "common.free";
        goldRow.GoldAmount = 1000;
        gold->dataArray.push_back(goldRow);
        gold->BuildIndexers();
        gold->Singleton();
        auto offers = std::make_shared<Tolvane::ConfigOfferPack>();
        Tolvane::ConfigOfferPackData offerRow;
        offerRow.ID = "offer";
        offerRow.GoldAmount = 3000;
        offerRow.GunID = 5;
        offers->dataArray.push_back(offerRow);
        offers->BuildIndexers();
        offers->Singleton();
    }
    StorePackages& Pack(PackageType type, const std::string& id) {
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("Pack");
        auto& pack = object.AddComponent<StorePackages>();
        pack.packageType = type;
        pack.packageId = id;
        pack.textPrice = engine::Ref<engine::UiText>(
            engine::GameObject::Create("Price", object.transform()).AddComponent<engine::UiText>());
        return pack;
    }
};

} // namespace

// The label says what the button gives whether or not the device is online, and the press grants it.
TEST_F(PackTest, APackShowsItsPriceOnlineAndOfflineAndGrantsOnThePress) {
    for (bool online : {true, false}) {
        engine::Reachability::SetOnline(online);
        UserData::Gold().SetValue(0);
        auto& pack = Pack(PackageType::Gold, "gold");
        Seconds(1.0 / 60);
        EXPECT_EQ(pack.textPrice->GetText(), "FREE") << "online " << online;
        pack.CollectPackage();
        EXPECT_EQ(UserData::Gold().Value(), 1000) << "online " << online;
    }
}

// A pack that hands over the gun on trial makes it the player's: the battle's end takes nothing back.
TEST_F(PackTest, AnOfferGrantingTheTrialGunEndsTheTrialWithTheGunKept) {
    UserData::EquippedMainWeapon().SetValue(1);
    TrialGun::Start(5);
    ASSERT_TRUE(TrialGun::IsTrial(5));
    Pack(PackageType::Offer, "offer").CollectPackage();
    EXPECT_FALSE(TrialGun::IsTrial(5));
    resources->ResetGunUnlockByTryAds(); // the battle ends
    EXPECT_EQ(Level(5), 1);
    EXPECT_EQ(UserData::Gold().Value(), 3000);
}
