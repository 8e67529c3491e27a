/*
 * Presses the lobby's buttons that trade a video for a reward, in the store, the energy menu and
 * the free pack, and checks what the player gains and what the widgets then show. The tests call
 * the menus' handlers directly, so a press arrives even while its button is disabled and the
 * handler itself has to refuse it. The fixture's scripted ads decide how a video ends and count
 * the requests. Simulated time has to be advanced between a press in the store and a look at its
 * labels.
 */
#include "HeardCues.h"
#include "LobbyFixture.h"

#include "lobby/offers/AdsChecker.h"
#include "lobby/offers/AdsPack.h"
#include "lobby/popups/EnergyMenu.h"
#include "lobby/store/StoreMenu.h"

using namespace Grimhollow;

namespace {

// Only the free gold offer is wired up here; a test for another part of the store must first set
// that part's labels and buttons.
class StoreTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("CanvasStore");
        store = &object.AddComponent<StoreMenu>();
        auto label = [&](const char* name) {
            return engine::Ref<engine::UiText>(
                engine::GameObject::Create(name, object.transform()).AddComponent<engine::UiText>());
        };
        store->freeGold.txtRemain = label("Remain");
        store->freeGold.txtCountDown = label("CountDown");
        auto& buttonObject = engine::GameObject::Create("Store.FreeGold", object.transform());
        button = &buttonObject.AddComponent<engine::Button>();
        auto& checker = buttonObject.AddComponent<AdsChecker>();
        // The checker must point at this same Button, because the tests read its interactable flag
        // to learn what the checker decided.
        checker.button = engine::Ref<engine::Button>(*button);
        store->freeGold.button = engine::Ref<AdsChecker>(checker);
        UserData::AdRemoved().SetValue(true); // usable without a loaded video
    }
    std::string Remain() const { return store->freeGold.txtRemain->GetText(); }
    std::string CountDown() const { return store->freeGold.txtCountDown->GetText(); }

    StoreMenu* store = nullptr;
    engine::Button* button = nullptr;
};

} // namespace

TEST_F(StoreTest, FreeGoldStopsAtItsDailyLimitAndWaitsBetweenUses) {
    Seconds(0.1);
    EXPECT_EQ(Remain(), "3/3");
    EXPECT_TRUE(button->interactable);

    store->OnButtonGetGoldByAds();
    Seconds(0.1);
    EXPECT_EQ(UserData::Gold().Value(), 200);
    EXPECT_EQ(Remain(), "2/3");
    // About 0.1 s of the 300 s wait has gone by, and the 299.9 s left are cut to whole seconds,
    // which reads 04:59 and not 05:00.
    EXPECT_EQ(CountDown(), "04:59");
    EXPECT_FALSE(button->interactable) << "the button follows the wait at once";

    // A tap during the wait (the button may lag by a frame) is refused by the saved state itself.
    store->OnButtonGetGoldByAds();
    EXPECT_EQ(UserData::Gold().Value(), 200);
    // A count still at 1 shows that the refused tap asked for no video at all, rather than playing
    // one and withholding its reward.
    EXPECT_EQ(ads.rewardedRequests, 1);

    // Uses 2 and 3 each follow a full wait, so together with the first they bring 3 x 200 = 600
    // gold.
    for (int use = 2; use <= 3; ++use) {
        Wait(5 * 60);
        EXPECT_TRUE(button->interactable) << use;
        store->OnButtonGetGoldByAds();
    }
    Seconds(0.1);
    EXPECT_EQ(UserData::Gold().Value(), 600);
    EXPECT_EQ(Remain(), "iapstore.soldout");
    EXPECT_EQ(CountDown(), "");

    // Three hours is far beyond the five-minute wait, so only the used-up count can still hold the
    // button off.
    Wait(3 * 3600);
    EXPECT_FALSE(button->interactable) << "sold out stays sold out after the wait";
    store->OnButtonGetGoldByAds();
    EXPECT_EQ(UserData::Gold().Value(), 600);
    EXPECT_EQ(ads.rewardedRequests, 3);
}

// The outcome has to be set before the press. A count of 3/3 together with the Available state
// shows that a failed video neither uses up a view nor starts the wait.
TEST_F(StoreTest, AFailedVideoGrantsAndBooksNothing) {
    ads.outcome = ScriptedAds::Outcome::Fail;
    store->OnButtonGetGoldByAds();
    Seconds(0.1);
    EXPECT_EQ(UserData::Gold().Value(), 0);
    EXPECT_EQ(Remain(), "3/3");
    EXPECT_EQ(StoreMenu::StateOf(StoreMenu::Currency::Gold), FreeOffer::State::Available);
}

// StateOf and CountDown take the current time as an argument, so these rows need no fixture and do
// not depend on the machine's clock.
TEST(FreeOffer, StatesAndCountdownsReadAsTheLabelsShowThem) {
    auto now = engine::DateTime::FromTicks(LobbyTest::Start);
    struct Case {
        int remain;
        double waitSeconds;
        FreeOffer::State state;
        const char* countDown;
    } cases[] = {
        {3, 0, FreeOffer::State::Available, "00:00"},
        {2, 300, FreeOffer::State::Recharging, "05:00"},
        {2, 3600 + 61, FreeOffer::State::Recharging, "01:01"}, // hours are not shown
        {0, 300, FreeOffer::State::SoldOut, "05:00"},          // sold out wins over the wait
        {-1, 0, FreeOffer::State::SoldOut, "00:00"},
    };
    // CountDown is not given the remaining count, so the sold-out row with 300 s left still reads
    // 05:00. For 3661 s, which is 61 minutes and 1 second, dropping the whole hour leaves 01:01.
    for (const auto& c : cases) {
        auto next = now.AddSeconds(c.waitSeconds);
        EXPECT_EQ(FreeOffer::StateOf(c.remain, next, now), c.state) << c.remain << " " << c.waitSeconds;
        EXPECT_EQ(FreeOffer::CountDown(next, now), c.countDown) << c.waitSeconds;
    }
}

// The refill's free pack obeys its daily count however its button is pressed: the third video of a
// two-a-day pack is never asked for, and the button shows it at once.
TEST_F(LobbyTest, TheFreeEnergyRefillStopsAtItsDailyCount) {
    resources->energyConfig.FreePack = {2, 10};
    UserData::AdsData().Value()->SetDefaultAds(2, 3, 2);
    UserData::AdRemoved().SetValue(true); // usable without a loaded video
    UserData::Energy().SetValue(0);
    engine::World::BuildScope scope;
    auto& object = engine::GameObject::Create("CanvasEnergy");
    auto& menu = object.AddComponent<EnergyMenu>();
    auto& button = object.AddComponent<engine::Button>();
    auto& checker = object.AddComponent<AdsChecker>();
    checker.button = engine::Ref<engine::Button>(button);
    menu.adsButton = engine::Ref<AdsChecker>(checker);
    // Energy starts at 0 and each paid video adds 10, so the totals run 10, 20, 20. The third
    // press goes through the handler although the button is already off.
    for (int press = 1; press <= 3; ++press) {
        // No time is advanced before the next check, so Show itself must bring the button up to
        // date with the videos used so far.
        menu.Show();
        EXPECT_EQ(button.interactable, press <= 2) << press;
        menu.OnButtonGetEnergyByAds();
        EXPECT_EQ(UserData::Energy().Value(), 10 * std::min(press, 2)) << press;
    }
}

// The not-enough-currency popup's free pack: the press is heard, the video pays its amount, then the
// request's end is told after the reward.
TEST_F(LobbyTest, AFreePackPaysItsVideoAndIsHeard) {
    HeardCues cues({{&UISoundManager::sAccept, "accept"}}, [this] { Seconds(0.5); });
    AdsPack* pack = nullptr;
    {
        engine::World::BuildScope scope;
        pack = &engine::GameObject::Create("AdsPack").AddComponent<AdsPack>();
    }
    Seconds(0.1);
    std::vector<std::string> told;
    pack->OnCompleted.Connect([&] { told.push_back("completed"); });
    pack->OnQuit.Connect([&] { told.push_back("quit"); });
    // Read just before the press, so the later check measures this one reward whatever gold the
    // fixture starts with.
    auto gold = UserData::Gold().Value();
    pack->OnButtonGetFreeByAds();
    EXPECT_EQ(cues.heard(), std::vector<std::string>{"accept"});
    EXPECT_EQ(UserData::Gold().Value(), gold + 200);
    EXPECT_EQ(told, (std::vector<std::string>{"completed", "quit"}));
}
