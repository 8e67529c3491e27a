#include "UiWorld.h"

#include "engine/assets/SoundData.h"
#include "engine/scene/GameObject.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/UISoundManager.h"
#include "ui/manager/GameLoading.h"

using namespace Grimhollow;

TEST_F(UiWorld, SoundSlotsAreHeldUntilTheirClipStartsOrTheirLoopEnds) {
    auto& sounds = *UISoundManager::Instance();
    // A clip of its own, a quarter second of silence, so the test does not lean on generated sounds.
    auto data = std::make_shared<engine::SoundData>();
    data->rate = 8000;
    data->channels = 1;
    data->samples.assign(2000, 0.0f);
    engine::AudioClip clip(data, "quarter");
    sounds.coinCount = sounds.buttonClick = engine::Ref<engine::AudioClip>(clip);
    auto* once = sounds.PlayButtonClick();
    auto* loop = sounds.PlayCoinCount();
    ASSERT_NE(once, nullptr);
    ASSERT_NE(loop, once);
    loop->SetDuration(1)->SetDelay(0.3f);
    Step(2);
    EXPECT_TRUE(once->isFree); // a one-shot lets go as it starts
    EXPECT_FALSE(loop->isFree);
    Seconds(0.5);
    EXPECT_TRUE(loop->source->IsPlaying());
    EXPECT_FALSE(loop->isFree);
    Seconds(1);
    EXPECT_TRUE(loop->isFree);
    EXPECT_FALSE(loop->source->Loop());
    std::vector<UISoundManager::SoundData*> taken;
    while (auto* slot = sounds.PlaySound(sounds.coinCount, 5, 1)) {
        taken.push_back(slot);
    }
    EXPECT_EQ(taken.size(), sounds.Slots().size()); // then requests are dropped, never queued
}

TEST_F(UiWorld, AFadeKeepsTheSourceItStartedOn) {
    UserData::MusicVolume().SetValue(10);
    ui().GameLoadingScreen()->gameObject().SetActive(false); // it would start the lobby music itself
    auto& music = *MusicManager::Instance();
    music.PlayBattleTrack();
    Seconds(2.5);
    auto& battle = *music.musicSources[std::size_t(music.activeMusicSource)];
    EXPECT_NEAR(battle.Volume(), music.Level(), 1e-4);
    music.StopMusic(); // the battle's end
    Seconds(0.2);
    music.PlayLobbyTrack(); // a retry at once: the lobby switches in with no cross-fade
    Seconds(1.5);
    auto& lobby = *music.musicSources[std::size_t(music.activeMusicSource)];
    ASSERT_NE(&battle, &lobby);
    // The fade went on with the battle track it began on, and left the lobby's alone.
    EXPECT_NEAR(lobby.Volume(), music.Level(), 1e-4);
    EXPECT_LT(battle.Volume(), 0.1f);
}
