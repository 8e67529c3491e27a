/*
 * Changes values the interface shows, runs frames, then compares the label text or the shake
 * strength with what is expected. The binding case writes shared Scoring values and reads the
 * label before and after one Step, because the text changes only in the frame. The format case
 * calls the formatter directly, and the shake case runs with scaled time stopped.
 */
#include "FeedbackWorld.h"

#include "battle/Scoring.h"
#include "engine/widgets/UiText.h"
#include "ui/anim/UIEffect.h"
#include "ui/bindings/BindText.h"

using namespace Grimhollow;

namespace {

/// Counts the label's redraws.
struct Redraws {
    engine::UiText* text;
    std::string last;
    int count = 0;
    // Compares text instead of catching writes: however often the label changed since the last
    // call, count rises by one at most.
    void Look() {
        if (text->GetText() != last) {
            last = text->GetText();
            ++count;
        }
    }
};

} // namespace

TEST_F(FeedbackWorld, ABoundTemplateRedrawsOncePerFrameHoweverManyValuesChanged) {
    Scoring::ZombieKilledInWave().SetValue(1);
    Scoring::ZombiesInWave().SetValue(20);
    auto& object = engine::GameObject::Create("Progress");
    auto& label = object.AddComponent<engine::UiText>();
    auto& binding = object.AddComponent<BindText>();
    binding.Template = "{0} / {1}";
    binding.Keys = {"ZombieKilledInWave", "ZombiesInWave"};
    binding.text = engine::Ref<engine::UiText>(label);
    Step();
    EXPECT_EQ(label.GetText(), "1 / 20");
    Redraws redraws{&label, label.GetText()};
    // The 2 is replaced before a frame runs, so the label goes straight from "1 / 20" to "3 / 24".
    Scoring::ZombieKilledInWave().SetValue(2);
    Scoring::ZombieKilledInWave().SetValue(3);
    Scoring::ZombiesInWave().SetValue(24);
    EXPECT_EQ(label.GetText(), "1 / 20") << "drawn before the frame";
    Step();
    redraws.Look();
    EXPECT_EQ(label.GetText(), "3 / 24");
    EXPECT_EQ(redraws.count, 1);
}

TEST_F(FeedbackWorld, MoneyAndEnergyAreShownInTheirFormats) {
    // Thousands are cut, not rounded: 1234567 gives 1,234K. A null expectation marks the energy
    // row, whose maximum is read from the config below.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"Gold", "999999"}, "999,999"},
        {{"Gold", "1234567"}, "1,234K"},
        {{"Diamond", "950"}, "950"},
        {{"Energy", "7"}, nullptr},
        {{"FirstAid", "3"}, "3"}};
    for (auto [input, shown] : cases) {
        std::string expected =
            shown != nullptr
                ? shown
                : "7/" + std::to_string(PlayerResourceManager::Instance()->EnergyConfig().MaxEnergy);
        EXPECT_EQ(BindTextWithUserData::Format(input.first, input.second), expected) << input.first;
    }
}

TEST_F(FeedbackWorld, AShakeFadesOnRealTimeRestsAndStartsAgain) {
    auto& effect = engine::GameObject::Create("Shaking").AddComponent<UIEffect>();
    Step();
    engine::Time::SetScale(0); // the strength decays on real time even behind a pause
    EXPECT_NEAR(effect.CurrentShakeAmount(), 0.8f, 0.05f);
    Seconds(0.85);
    EXPECT_EQ(effect.CurrentShakeAmount(), 0);
    // 1.85 seconds in, the shake still rests; by 2.1 it has begun again.
    Seconds(1.0);
    EXPECT_EQ(effect.CurrentShakeAmount(), 0) << "rested less than its delay";
    Seconds(0.25);
    EXPECT_GT(effect.CurrentShakeAmount(), 0.5f);
}
