#include "engine/platform/Window.h"
#include "../lobby/EnglishLeft.h"
#include "../lobby/HeardCues.h"
#include "BattlePassWorld.h"
#include "battlepass/ui/TierRewards.h"
#include "battlepass/ui/UIBattlePass.h"
#include "content/ContentRegistry.h"
#include "data/profile/UserAdsData.h"
#include "data/texts/CountText.h"
#include "data/texts/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/UiText.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

using namespace Grimhollow;

class WindowTest : public BattlePassTest {
protected:
    void SetUp() override {
        BattlePassTest::SetUp();
        engine::Resources::SetSearchPath({GRIM_SOURCE_DIR "/assets", GRIM_BINARY_DIR "/generated"});
        Ultility::Localization::Localization::Instance().LocalizationLanguage(
            Language::ELocalizationLanguage::en);
        content::RegisterContent();
        ShowLobby(5);
        OpenWindow();
    }
    void OpenWindow() {
        auto* object = engine::World::Get().Instantiate("Prefabs/UI/CanvasBattlePass", nullptr);
        ASSERT_NE(object, nullptr);
        window = object->GetComponentInChildren<UIBattlePass>(true);
        ASSERT_NE(window, nullptr);
        window->Show();
        Step(30);
    }
    /// The shown row of a quest, or null.
    const UIBattlePass::QuestRow* RowOf(const std::string& id) const {
        for (const auto& row : window->questRows) {
            if (row.id == id && row.root->ActiveSelf()) {
                return &row;
            }
        }
        return nullptr;
    }
    std::vector<std::string> AdRows() const {
        std::vector<std::string> ids;
        for (const auto& row : window->questRows) {
            if (row.root->ActiveSelf() && row.isAdsClaim) {
                ids.push_back(row.id);
            }
        }
        return ids;
    }
    void Press(const std::string& id) {
        for (std::size_t i = 0; i < window->questRows.size(); ++i) {
            if (window->questRows[i].id == id && window->questRows[i].root->ActiveSelf()) {
                window->OnQuestAction(i);
                return;
            }
        }
        ADD_FAILURE() << id << " is not shown";
    }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }

    UIBattlePass* window = nullptr;
};

TEST_F(WindowTest, TheTabsShowTheTrackAndTheWeeksQuestsAndEveryPressPaysOnce) {
    EXPECT_TRUE(Active(window->rewardPanel));
    EXPECT_FALSE(Active(window->questPanel));
    EXPECT_TRUE(Active(window->upgradePanel)) << "the offer opens at the first start";
    EXPECT_EQ(UIBattlePass::battlePassId, "Week1");
    window->upgradePanel->SetActive(false);

    UserData::BattlePassToken().SetValue(10);
    window->Refresh();
    EXPECT_TRUE(window->tierRows[0].freeClaim->gameObject().ActiveSelf());
    EXPECT_FALSE(window->tierRows[2].freeClaim->gameObject().ActiveSelf()) << "tier 3 is not reached";
    auto gold = UserData::Gold().Value();
    window->ClaimTier(1, false);
    window->ClaimTier(1, false);
    EXPECT_EQ(UserData::Gold().Value(), gold + 225);
    EXPECT_FALSE(window->tierRows[0].freeClaim->gameObject().ActiveSelf());
    window->ClaimTier(1, true);
    EXPECT_TRUE(Active(window->upgradePanel)) << "premium without the pass offers the pass";

    window->OnOfferTaken(true);
    EXPECT_TRUE(UserData::isPremiumPass().Value());
    EXPECT_EQ(BattlePassManager::tier, 10);

    window->OnButtonNormalQuestClicked();
    EXPECT_TRUE(Active(window->questPanel));
    EXPECT_EQ(engine::KeyValueStore::Shared().GetInt(BattlePassManager::keyOpenedBefore), 1);
    ASSERT_TRUE(window->questRows[0].root->ActiveSelf());
    EXPECT_FALSE(window->questRows[5].root->ActiveSelf()) << "five free quests a week";
    for (int i = 0; i < 6; ++i) {
        QuestManager::Raise(QuestKeyName::BattleStart);
    }
    window->Refresh();
    EXPECT_EQ(window->questRows[0].id, "s1w1f2") << "the complete quest comes first";
    auto tokens = UserData::BattlePassToken().Value();
    window->OnQuestAction(0);
    window->OnQuestAction(0);
    EXPECT_EQ(UserData::BattlePassToken().Value(), tokens + Quest("s1w1f2").QuestReward);

    window->OnButtonNextClicked();
    EXPECT_EQ(UIBattlePass::battlePassId, "Week2");
    EXPECT_EQ(window->weekCaption->GetText(), "Week 2");
}

// Before the player commits, each panel shows what it will give; without the pass the premium rewards are
// shown apart, and with nothing free left the claim-all button offers the pass instead.
TEST_F(WindowTest, ClaimAllAndBuyTiersShowWhatTheyGive) {
    window->upgradePanel->SetActive(false);
    UserData::BattlePassToken().SetValue(22); // tier 3
    window->Refresh();
    ASSERT_EQ(BattlePassManager::tier, 3);

    window->OnButtonClaimAllClicked();
    ASSERT_TRUE(Active(window->claimAllPanel));
    EXPECT_EQ(window->claimAllText->GetText(), "500 gold\n4 diamonds");
    EXPECT_TRUE(Active(window->claimAllPremium));
    EXPECT_EQ(window->claimAllPremiumText->GetText(), "710 gold\n16 diamonds");
    window->OnClaimAllConfirmed();
    window->OnButtonClaimAllClicked();
    EXPECT_FALSE(Active(window->claimAllPanel)) << "nothing free is left";
    EXPECT_TRUE(Active(window->upgradePanel));

    window->OnOfferTaken(false);
    EXPECT_TRUE(Active(window->upgradeCompletePanel)) << "the player is told the pass is theirs";
    window->upgradeCompletePanel->SetActive(false);
    window->OnButtonClaimAllClicked();
    ASSERT_TRUE(Active(window->claimAllPanel));
    EXPECT_EQ(window->claimAllText->GetText(), "710 gold\n16 diamonds") << "the premium rewards it claims";
    EXPECT_FALSE(Active(window->claimAllPremium));
    window->ShowClaimAllPanel(false);

    struct Case {
        int step;
        const char* count;
        const char* rewards;
        const char* cost;
    };
    // Tier 4 gives 5 diamonds free and 430 gold and 4 diamonds premium; tier 5 325 gold free, and 2 med
    // kits and 600 gold premium.
    const Case cases[] = {{0, "1 tier → Tier 4", "430 gold\n9 diamonds", "24"},
                          {1, "2 tiers → Tier 5", "1355 gold\n9 diamonds\n2 med kits", "49"}};
    UserData::Diamond().SetValue(30);
    window->ShowBPBuyTier(true);
    for (const auto& c : cases) {
        window->ChangeBuyCount(c.step);
        EXPECT_EQ(window->buyCount->GetText(), c.count) << c.step;
        EXPECT_EQ(window->buyRewards->GetText(), c.rewards) << c.step;
        EXPECT_EQ(window->buyCost->GetText(), c.cost) << c.step;
    }
}

// A quest's claim and its skip for diamonds are heard paying out; a skip the player cannot pay is silent.
TEST_F(WindowTest, AQuestClaimOrSkipIsHeardPayingOut) {
    HeardCues cues({{&UISoundManager::goldCount, "coins"}}, [this] { Step(30); });
    window->upgradePanel->SetActive(false);
    window->OnButtonNormalQuestClicked();
    for (int i = 0; i < 6; ++i) {
        QuestManager::Raise(QuestKeyName::BattleStart);
    }
    window->Refresh();
    cues.heard();
    Press("s1w1f2"); // complete: claimed
    EXPECT_EQ(cues.heard(), std::vector<std::string>{"coins"});
    UserData::Diamond().SetValue(0);
    Press("s1w1f1"); // open, and the player has no diamonds: the offer opens instead
    EXPECT_TRUE(cues.heard().empty());
    UserData::Diamond().SetValue(Quest("s1w1f1").QuestDiamond);
    Press("s1w1f1");
    EXPECT_TRUE(Goal("s1w1f1").hasClaimed);
    EXPECT_EQ(cues.heard(), std::vector<std::string>{"coins"});
}

// Each tab's badge tells what waits on it: a reached tier's rewards (the premium one counts without the
// pass too), a complete quest of the shown week.
TEST_F(WindowTest, TheTabBadgesShowWhatWaitsToBeClaimed) {
    window->upgradePanel->SetActive(false);
    Step(2);
    EXPECT_TRUE(Active(window->warningReward)) << "tier 1 is reached";
    EXPECT_FALSE(Active(window->warningNormalQuest));
    window->ClaimTier(1, false);
    Step(2);
    EXPECT_TRUE(Active(window->warningReward)) << "its premium reward still waits for the pass";
    for (int i = 0; i < 6; ++i) {
        QuestManager::Raise(QuestKeyName::BattleStart);
    }
    Step(2);
    EXPECT_TRUE(Active(window->warningNormalQuest));
    EXPECT_FALSE(Active(window->warningEliteQuest));
    window->OnButtonNormalQuestClicked();
    Press("s1w1f2");
    Step(2);
    EXPECT_FALSE(Active(window->warningNormalQuest));
}

TEST_F(WindowTest, ClosingTheWindowIsHeard) {
    HeardCues cues({{&UISoundManager::panelClose, "panel close"}}, [this] { Step(30); });
    window->upgradePanel->SetActive(false);
    cues.heard();
    window->OnButtonCloseClicked();
    EXPECT_EQ(cues.heard(), std::vector<std::string>{"panel close"});
}

// Pictures of the three tabs at 16:9, 4:3 and 21:9 in build/<preset>/ui-shots, to be looked at.
TEST_F(WindowTest, EveryTabDrawsAtEveryShape) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto gl = engine::Window::Open({2560, 1080, false, false, "shots"});
    if (!gl) {
        GTEST_SKIP() << "no offscreen GL context";
    }
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    // LOBBY_LANG picks another language by its number (0 German, 6 Japanese), to check that texts fit.
    const char* language = std::getenv("LOBBY_LANG");
    if (language != nullptr) {
        Ultility::Localization::Localization::Instance().LocalizationLanguage(
            ::Language::ELocalizationLanguage(std::atoi(language)));
    }
    std::string tag = language != nullptr ? std::string("-") + language : std::string();
    std::filesystem::path folder = std::filesystem::path(GRIM_BINARY_DIR) / "ui-shots";
    std::filesystem::create_directories(folder);
    window->upgradePanel->SetActive(false);
    UserData::BattlePassToken().SetValue(60);
    for (int i = 0; i < 6; ++i) {
        QuestManager::Raise(QuestKeyName::BattleStart);
    }
    const std::pair<const char*, std::function<void(UIBattlePass&)>> tabs[] = {
        {"rewards", [](UIBattlePass& w) { w.OnButtonRewardBPClicked(); }},
        {"quests", [](UIBattlePass& w) { w.OnButtonNormalQuestClicked(); }},
        {"elite", [](UIBattlePass& w) { w.OnButtonEliteQuestClicked(); }},
        {"offer", [](UIBattlePass& w) { w.OnButtonUpgradeBPClicked(); }},
        {"buytier",
         [](UIBattlePass& w) {
             w.upgradePanel->SetActive(false);
             w.OnButtonRewardBPClicked();
             w.ShowBPBuyTier(true);
         }},
        {"claimall",
         [](UIBattlePass& w) {
             w.ShowBPBuyTier(false);
             w.ShowClaimAllPanel(true);
         }},
    };
    for (auto [name, open] : tabs) {
        open(*window);
        Step(30);
        for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
            engine::UiSystem::Get().SetWindowSize(width, height);
            Step(2); // the window fits itself to the new shape
            renderer.SetInterface(&engine::UiSystem::Get().DrawList());
            renderer.DrawFrame(width, height);
            auto file = folder / fmt::format("battlepass-{}{}-{}x{}.png", name, tag, width, height);
            EXPECT_TRUE(renderer.SaveFrame(file.string())) << file;
        }
        engine::UiSystem::Get().SetWindowSize(1280, 720);
    }
}

// The window lies inside the screen at 16:9, 4:3 and 21:9, and a wider window widens it, so that 21:9 shows
// more tiers of the track than 16:9 instead of two empty bands beside a 16:9 window; a quest row's name,
// offer time, progress, reward and button stay clear of each other at every width.
TEST_F(WindowTest, TheWindowFitsEveryShapeAndAWideOneShowsMoreTiers) {
    window->upgradePanel->SetActive(false);
    window->OnButtonNormalQuestClicked();
    Step(30);
    auto rectOf = [](engine::Component& widget) {
        return widget.gameObject().GetComponent<engine::RectTransform>()->WindowRect();
    };
    std::map<int, float> tiersShown;
    for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::UiSystem::Get().SetWindowSize(width, height);
        Step(2);
        engine::UiSystem::Get().Refresh();
        engine::UiRect screen{0, 0, float(width), float(height)};
        auto border = window->border->WindowRect();
        EXPECT_EQ(border.Intersect(screen), border);
        float scale = window->border->FindCanvas()->ScaleFactor();
        tiersShown[width] = rectOf(*window->track).width / scale / 128;
        const auto& row = window->questRows[0];
        const engine::UiRect parts[] = {rectOf(*row.name), rectOf(*row.adsTime), rectOf(*row.progress),
                                        rectOf(*row.reward), rectOf(*row.button)};
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            EXPECT_EQ(parts[i].Intersect(border), parts[i]) << "part " << i << " leaves the window";
            for (std::size_t j = i + 1; j < std::size(parts); ++j) {
                EXPECT_TRUE(parts[i].Intersect(parts[j]).Empty()) << "parts " << i << " and " << j;
            }
        }
    }
    engine::UiSystem::Get().SetWindowSize(1280, 720);
    EXPECT_GE(tiersShown[2560], tiersShown[1280] + 2);
}

// Week 1's free quests: f2 complete, f4 claimed by a skip, f1, f3 and f5 open; the shipped tuning offers two
// free quests and one premium quest for an hour.
class AdQuestTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->upgradePanel->SetActive(false);
        UserData::Diamond().SetValue(100);
        for (int i = 0; i < 6; ++i) {
            QuestManager::Raise(QuestKeyName::BattleStart);
        }
        ASSERT_TRUE(QuestManager::SkipQuest(Quest("s1w1f4")));
        window->OnButtonNormalQuestClicked();
    }
    static bool Open(const std::string& id) { return QuestManager::IsOpen(id); }
};

TEST_F(AdQuestTest, TheDrawOffersOpenQuestsOnlyAndAVideoCompletesAQuestThatIsThenClaimedOnce) {
    auto offered = AdRows();
    ASSERT_EQ(offered.size(), 2u);
    for (const auto& id : offered) {
        EXPECT_TRUE(Open(id)) << id << " was drawn although it is not open";
    }
    EXPECT_EQ(UserData::AdsQuestTime().Value(), 3600);
    EXPECT_EQ(nlohmann::json::parse(Saved(QuestAdsList::keyFree)).size(), 2u);
    EXPECT_EQ(UIBattlePass::AdsTimeText(4505), "75:05");
    EXPECT_EQ(RowOf(offered[0])->adsTime->GetText(), "60:00");
    EXPECT_TRUE(RowOf(offered[0])->adsTime->gameObject().ActiveSelf());
    // Complete first, then the offered, then the open, then the claimed.
    EXPECT_EQ(window->questRows[0].id, "s1w1f2");
    EXPECT_TRUE(window->questRows[1].isAdsClaim && window->questRows[2].isAdsClaim);
    EXPECT_EQ(window->questRows[4].id, "s1w1f4");

    auto tokens = UserData::BattlePassToken().Value();
    auto diamonds = UserData::Diamond().Value();
    Press(offered[0]);
    EXPECT_EQ(ads.rewardedRequests, 1);
    EXPECT_TRUE(QuestManager::IsComplete(offered[0]));
    EXPECT_FALSE(RowOf(offered[0])->isAdsClaim) << "the offer is used up by its video";
    EXPECT_EQ(UserData::BattlePassToken().Value(), tokens) << "the video completes, the claim pays";
    Press(offered[0]);
    Press(offered[0]);
    EXPECT_EQ(UserData::BattlePassToken().Value(), tokens + Quest(offered[0]).QuestReward);
    EXPECT_EQ(UserData::Diamond().Value(), diamonds);

    // A claimed quest is final: listed again, it is no ad row, and a late video reopens nothing.
    window->adsList.listAdsFree.push_back("s1w1f4");
    UserData::AdsData().Value()->ClearWatchedAdsQuest();
    window->Refresh();
    EXPECT_FALSE(RowOf("s1w1f4")->isAdsClaim);
    EXPECT_FALSE(RowOf(offered[0])->isAdsClaim);
    EXPECT_FALSE(QuestManager::CompleteQuestByAd(Quest(offered[0])));
    EXPECT_TRUE(Goal(offered[0]).hasClaimed);

    // A failed video changes nothing.
    ads.outcome = ScriptedAds::Outcome::Fail;
    Press(offered[1]);
    EXPECT_TRUE(Open(offered[1]));
    EXPECT_TRUE(RowOf(offered[1])->isAdsClaim);
}

TEST_F(AdQuestTest, TheOfferLastsAcrossARestartAndADayLaterADrawComesForTheWeekShown) {
    auto offered = AdRows();
    ASSERT_EQ(offered.size(), 2u);
    Press(offered[0]);
    Step(60, 1.0);
    engine::World::Get().SendQuit();
    Restart();
    content::RegisterContent();
    OpenWindow();
    window->OnButtonNormalQuestClicked();
    EXPECT_EQ(AdRows(), std::vector<std::string>{offered[1]}) << "the same offer, the watched one used up";

    PassDays(1.01);
    window->OnButtonNextClicked();
    EXPECT_EQ(UserData::AdsQuestTime().Value(), 3600);
    for (const auto& id : nlohmann::json::parse(Saved(QuestAdsList::keyFree))) {
        EXPECT_EQ(Quest(id.get<std::string>()).QuestTime, "Week2");
    }
    EXPECT_EQ(AdRows().size(), 2u);
}

// When the countdown reaches 0 each row shows what its quest really allows: a skip only when open.
TEST_F(AdQuestTest, WhenTheOfferRunsOutEveryRowIsDrawnFromItsQuest) {
    auto offered = AdRows();
    ASSERT_EQ(offered.size(), 2u);
    Press(offered[0]);
    Press(offered[0]); // claimed
    UserData::AdsQuestTime().SetValue(2);
    Step(3, 1.0);
    ASSERT_EQ(UserData::AdsQuestTime().Value(), 0);
    Step();
    EXPECT_TRUE(AdRows().empty());
    EXPECT_EQ(RowOf(offered[0])->action->GetText(), "Claimed");
    EXPECT_EQ(RowOf(offered[1])->action->GetText(), std::to_string(Quest(offered[1]).QuestDiamond));
    EXPECT_EQ(RowOf("s1w1f2")->action->GetText(), "Claim");
    EXPECT_FALSE(RowOf(offered[0])->adsTime->gameObject().ActiveSelf());

    auto tokens = UserData::BattlePassToken().Value();
    auto diamonds = UserData::Diamond().Value();
    Press(offered[0]);
    Press("s1w1f2");
    EXPECT_EQ(UserData::Diamond().Value(), diamonds) << "no claimed or complete quest is skipped";
    EXPECT_EQ(UserData::BattlePassToken().Value(), tokens + Quest("s1w1f2").QuestReward);
    Press(offered[1]);
    EXPECT_EQ(UserData::Diamond().Value(), diamonds - Quest(offered[1]).QuestDiamond);
}

// Hidden or shown, paused or closed: every second leaves the offer once.
TEST_F(AdQuestTest, EachSecondIsTakenFromTheOfferOnce) {
    auto left = [] { return UserData::AdsQuestTime().Value(); };
    window->Hide();
    Step(120, 1.0);
    EXPECT_NEAR(left(), 3600 - 120, 3);
    window->Show();
    Step();
    EXPECT_NEAR(left(), 3600 - 120, 3) << "the hidden time counted already";

    int before = left();
    engine::World::Get().SendApplicationPause(true);
    PassDays(600.0 / 86400);
    engine::World::Get().SendApplicationPause(false);
    window->Hide();
    window->Show();
    Step();
    EXPECT_NEAR(left(), before - 600, 2);

    before = left();
    engine::World::Get().SendQuit();
    PassDays(300.0 / 86400);
    Restart();
    content::RegisterContent();
    Step(3600); // a minute of frames
    OpenWindow();
    window->OnButtonNormalQuestClicked();
    EXPECT_NEAR(left(), before - 360, 3) << "closed five minutes, then a minute of this process";
}

// Each tab and popup in English and then in German: a label that reads the same in both holds only words
// the text table spells alike in the two, never English left in code.
TEST_F(WindowTest, NoTabLeavesEnglishInGerman) {
    using L = ::Language::ELocalizationLanguage;
    std::set<std::string> shared = SharedGermanWords();
    window->upgradePanel->SetActive(false);
    UserData::BattlePassToken().SetValue(30);
    const std::pair<const char*, std::function<void(UIBattlePass&)>> tabs[] = {
        {"rewards", [](UIBattlePass& w) { w.OnButtonRewardBPClicked(); }},
        {"quests", [](UIBattlePass& w) { w.OnButtonNormalQuestClicked(); }},
        {"elite", [](UIBattlePass& w) { w.OnButtonEliteQuestClicked(); }},
        {"offer", [](UIBattlePass& w) { w.OnButtonUpgradeBPClicked(); }},
        {"buytier", [](UIBattlePass& w) { w.ShowBPBuyTier(true); }},
        {"claimall", [](UIBattlePass& w) { w.ShowClaimAllPanel(true); }},
    };
    for (const auto& [name, open] : tabs) {
        std::map<std::string, std::string> shown;
        for (L language : {L::en, L::de}) {
            Ultility::Localization::Localization::Instance().LocalizationLanguage(language);
            window->Hide();
            window->Show();
            window->upgradePanel->SetActive(false);
            open(*window);
            Step(3);
            int index = 0;
            for (auto* label : window->gameObject().GetComponentsInChildren<engine::UiText>(false)) {
                std::string where = label->gameObject().name + "#" + std::to_string(index++);
                if (language == L::en) {
                    shown[where] = label->GetText();
                    continue;
                }
                if (label->GetText() != shown[where]) {
                    continue;
                }
                for (const auto& word : Words(label->GetText())) {
                    EXPECT_TRUE(shared.contains(word))
                        << name << ": " << where << " reads \"" << label->GetText() << "\" in German";
                }
            }
        }
        window->ShowBPBuyTier(false);
        window->ShowClaimAllPanel(false);
    }
}

// The premium offer is put forward at the window's first opening; closing it is an answer until the
// next process.
TEST_F(WindowTest, ThePremiumOfferOpensOnlyAtTheFirstOpening) {
    ASSERT_TRUE(Active(window->upgradePanel));
    window->upgradePanel->SetActive(false);
    window->Hide();
    window->Show();
    Step(3);
    EXPECT_FALSE(Active(window->upgradePanel));
}

// The week status: the running week counts down to the season's end in orange, the next one is coming in
// green, a past one closed in red.
TEST_F(WindowTest, EachWeekShowsItsStatusInItsColour) {
    window->upgradePanel->SetActive(false);
    auto status = [&] { return window->weekStatus->GetText(); };
    auto colour = [&] { return glm::u8vec3(glm::round(glm::vec3(window->weekStatus->color) * 255.0f)); };
    PassDays(1.25);
    Step(2);
    EXPECT_EQ(status(), "12 days 18:00:00");
    EXPECT_EQ(window->countdown->GetText(), status()) << "the header shows the same time left";
    EXPECT_EQ(colour(), glm::u8vec3(0xFF, 0x6F, 0x00));
    window->OnButtonNextClicked();
    Step(2);
    EXPECT_EQ(status(), "Coming soon");
    EXPECT_EQ(colour(), glm::u8vec3(0x00, 0xFF, 0x07));
    PassDays(7);
    window->OnButtonPreviousClicked();
    Step(2);
    EXPECT_EQ(status(), "Closed");
    EXPECT_EQ(colour(), glm::u8vec3(0xD4, 0x1F, 0x34));
}

// The season's time left reads as a player of each language writes a count of days: the plural forms of the
// language (Russian has three), and no space before the Japanese, Korean and Chinese day sign. Under a day
// only the clock is left.
TEST_F(WindowTest, TheTimeLeftAndTheRewardsNameTheirCountAsEachLanguageDoes) {
    using L = ::Language::ELocalizationLanguage;
    const std::pair<L, std::array<const char*, 5>> cases[] = {
        {L::en, {"1 day", "2 days", "5 days", "13 days", "21 days"}},
        {L::de, {"1 Tag", "2 Tage", "5 Tage", "13 Tage", "21 Tage"}},
        {L::fr, {"1 jour", "2 jours", "5 jours", "13 jours", "21 jours"}},
        {L::pt, {"1 dia", "2 dias", "5 dias", "13 dias", "21 dias"}},
        {L::ru, {"1 день", "2 дня", "5 дней", "13 дней", "21 день"}},
        {L::tr, {"1 gün", "2 gün", "5 gün", "13 gün", "21 gün"}},
        {L::ja, {"1日", "2日", "5日", "13日", "21日"}},
        {L::ko, {"1일", "2일", "5일", "13일", "21일"}},
        {L::zh_Hant, {"1天", "2天", "5天", "13天", "21天"}},
        {L::th, {"1 วัน", "2 วัน", "5 วัน", "13 วัน", "21 วัน"}},
    };
    constexpr int counts[] = {1, 2, 5, 13, 21};
    auto& texts = Ultility::Localization::Localization::Instance();
    for (const auto& [language, days] : cases) {
        texts.LocalizationLanguage(language);
        std::string forms = texts.DictLocalizationData().at("battlepass.days");
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            std::int64_t seconds = counts[i] * 86400LL + 23 * 3600 + 59 * 60 + 48;
            EXPECT_EQ(Ultility::Localization::TimeLeftText(forms, language, seconds),
                      std::string(days[i]) + " 23:59:48")
                << Language::NameOf(language);
        }
        EXPECT_EQ(Ultility::Localization::TimeLeftText(forms, language, 3 * 3600 + 7), "03:00:07");
    }
    // Russian counts go by their last two digits: 11 to 14 take the many form, 101 the one form.
    EXPECT_EQ(Ultility::Localization::CountText("{0} день|{0} дня|{0} дней", L::ru, 11), "11 дней");
    EXPECT_EQ(Ultility::Localization::CountText("{0} день|{0} дня|{0} дней", L::ru, 22), "22 дня");
    EXPECT_EQ(Ultility::Localization::CountText("{0} день|{0} дня|{0} дней", L::ru, 101), "101 день");
    // Rewards are counted the same way.
    texts.LocalizationLanguage(L::ru);
    EXPECT_EQ(TierRewards::AmountText("battlepass.diamond", 21), "21 алмаз");
    EXPECT_EQ(TierRewards::AmountText("battlepass.diamond", 4), "4 алмаза");
    EXPECT_EQ(TierRewards::AmountText("battlepass.diamond", 5), "5 алмазов");
    EXPECT_EQ(TierRewards::AmountText("battlepass.firstaid", 2), "2 аптечки");
    EXPECT_EQ(TierRewards::AmountText("battlepass.gold", 225), "225 золота");
    texts.LocalizationLanguage(L::en);
    EXPECT_EQ(TierRewards::AmountText("battlepass.diamond", 1), "1 diamond");
    // The window itself writes it in the chosen language.
    texts.LocalizationLanguage(L::ja);
    window->upgradePanel->SetActive(false);
    PassDays(1.25);
    Step(2);
    EXPECT_EQ(window->countdown->GetText(), "12日 18:00:00");
    EXPECT_EQ(window->weekCaption->GetText(), "第1週") << "the week's number where Japanese puts it";
}
