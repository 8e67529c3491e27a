#include "engine/platform/Window.h"
#include "BattlePassWorld.h"
#include "battlepass/ui/UIBattlePass.h"
#include "content/ContentRegistry.h"
#include "data/texts/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/UiText.h"

#include <cstdlib>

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
        auto* object = engine::World::Get().Instantiate("Prefabs/UI/CanvasBattlePass", nullptr);
        ASSERT_NE(object, nullptr);
        window = object->GetComponentInChildren<UIBattlePass>(true);
        ASSERT_NE(window, nullptr);
        window->Show();
        Step(30);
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

// Pictures of the three tabs at 16:9, 4:3 and 21:9 in build/<preset>/ui-shots, to be looked at.
TEST_F(WindowTest, EveryTabDrawsAtEveryShape) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto gl = engine::Window::Open({2560, 1080, false, false, "shots"});
    if (!gl) {
        GTEST_SKIP() << "no offscreen GL context";
    }
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    std::filesystem::path folder = std::filesystem::path(GRIM_BINARY_DIR) / "ui-shots";
    std::filesystem::create_directories(folder);
    window->upgradePanel->SetActive(false);
    UserData::BattlePassToken().SetValue(60);
    for (int i = 0; i < 6; ++i) {
        QuestManager::Raise(QuestKeyName::BattleStart);
    }
    const std::pair<const char*, void (UIBattlePass::*)()> tabs[] = {
        {"rewards", &UIBattlePass::OnButtonRewardBPClicked},
        {"quests", &UIBattlePass::OnButtonNormalQuestClicked},
        {"elite", &UIBattlePass::OnButtonEliteQuestClicked},
        {"offer", &UIBattlePass::OnButtonUpgradeBPClicked},
    };
    for (auto [name, open] : tabs) {
        (window->*open)();
        Step(30);
        for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
            engine::UiSystem::Get().SetWindowSize(width, height);
            renderer.SetInterface(&engine::UiSystem::Get().DrawList());
            renderer.DrawFrame(width, height);
            auto file = folder / fmt::format("battlepass-{}-{}x{}.png", name, width, height);
            EXPECT_TRUE(renderer.SaveFrame(file.string())) << file;
        }
        engine::UiSystem::Get().SetWindowSize(1280, 720);
    }
}
