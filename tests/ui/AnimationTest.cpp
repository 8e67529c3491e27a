#include "UiWorld.h"

#include "battle/Scoring.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "framework/common/ProjectUtils.h"
#include "ui/audio/UISoundManager.h"
#include "ui/effects/UIPostEffectController.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/result/BattleResultMenu.h"

using namespace Grimhollow;

TEST_F(UiWorld, CountsEndOnTheExactAmount) {
    // Amounts past float's 24 bits and 32-bit range: a count through either ends off by some units.
    const std::int64_t amounts[][2] = {{0, 123456789012}, {16777217, 16777219}, {4294967290, 4294967301}};
    auto& label = engine::RectTransform::Create("Count", BattleUiManager::Instance()->transform())
                      .gameObject()
                      .AddComponent<engine::UiText>();
    for (auto [from, to] : amounts) {
        UIPostEffectController::Instance()->AnimUIText(label, from, to, glm::vec4(1), 0.7f, 0);
        Seconds(1);
        EXPECT_EQ(label.GetText(), std::to_string(to));
    }
    UserData::Gold().SetValue(16777217);
    auto& result = *BattleUiManager::Instance()->BattleResult();
    Scoring::GoldInWave().SetValue(3);
    BattleUiManager::Instance()->ShowGameOverDialog(true);
    Seconds(5);
    result.OnButtonNextClicked();
    Seconds(4);
    EXPECT_EQ(UserData::Gold().Value(), 16777220);
    EXPECT_EQ(result.txtGold->GetText(), Tolvane::ProjectUtils::MoneyToString(16777220));
}

TEST_F(UiWorld, AStoppedTickLetsGoOfItsSlot) {
    auto& sounds = *UISoundManager::Instance();
    auto& result = *BattleUiManager::Instance()->BattleResult();
    Scoring::GoldInWave().SetValue(10);
    BattleUiManager::Instance()->ShowGameOverDialog(true);
    Seconds(1);
    ASSERT_NE(result.luckyWheel->luckyWheelSound, nullptr);
    result.luckyWheel->StopLuckyWheelSound();
    Seconds(0.3);
    // The freed slot now carries another loop; a second stop of the bar must leave it alone.
    auto* other = sounds.PlaySound(sounds.coinCount, 0.0001f, 1)->SetDuration(5);
    Step(2);
    result.luckyWheel->StopLuckyWheelSound();
    Seconds(0.5);
    EXPECT_FALSE(other->isFree);
    EXPECT_GT(other->delay, 4.0f);
}

TEST_F(UiWorld, EntrancesLandAtRestAndTheBackdropFollowsTheLastRequest) {
    auto& effects = *UIPostEffectController::Instance();
    auto& panel = engine::RectTransform::Create("Panel", BattleUiManager::Instance()->transform());
    panel.anchoredPosition.y = 75; // a resting height other than 0: the drop still ends at 0
    bool landed = false;
    effects.EnableEffectVertical(panel, [&landed] { landed = true; });
    Seconds(0.3);
    EXPECT_FALSE(landed);
    effects.DisableEffect(&panel, panel.gameObject()); // an exit at once reverses the backdrop
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
    Seconds(0.7);
    EXPECT_TRUE(landed); // the tween runs on, inactive object or not
    EXPECT_FLOAT_EQ(panel.anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(effects.Weight(), 0);
    effects.EnableEffect(panel);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(effects.Weight(), 1);
    EXPECT_FLOAT_EQ(panel.transform().LocalScale().x, 1);
}
