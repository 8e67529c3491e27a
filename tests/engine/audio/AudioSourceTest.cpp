/*
 * Checks what an AudioSource reports about its playback while the test moves a manual clock.
 * Nothing sleeps: time passes only through Advance, so the ends of sounds can be bracketed to a
 * few hundredths of a second. The tests own their clips and the sources merely refer to them, so a
 * clip has to outlive the checks that expect it to sound. One test opens the real device; the
 * others work without opening one.
 */
#include "AudioFixture.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

using namespace engine;

TEST_F(AudioTest, PlayingFollowsTheClockAndTheClipLengthOverPitch) {
    // With speakers or without (a build machine has none), the state is the clock's.
    AudioDevice::Get().Open();
    // Keeps the run silent on a machine that does have speakers.
    AudioDevice::Get().SetMasterVolume(0);
    auto clip = Tone(1.0);
    struct Case {
        float pitch;
        double audibleFor;
    };
    // Each pass looks 0.01 s before and 0.01 s after the expected end. At pitch 2 the clip is at
    // 0.49 * 2 = 0.98 s and still plays, and at 0.51 s it is over.
    for (Case c : {Case{1, 1.0}, Case{2, 0.5}, Case{0.5, 2.0}}) {
        auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.clip = clip.get();
        source.SetPitch(c.pitch);
        source.Play();
        clock->Advance(c.audibleFor - 0.01);
        EXPECT_TRUE(source.IsPlaying()) << "pitch " << c.pitch;
        EXPECT_NEAR(source.Time(), (c.audibleFor - 0.01) * c.pitch, 1e-6);
        clock->Advance(0.02);
        EXPECT_FALSE(source.IsPlaying()) << "pitch " << c.pitch;
        // A finished source is back at 0, not at the end of the clip.
        EXPECT_EQ(source.Time(), 0);
    }
    // The sources go with the world, before the device closes under them.
    World::Reset();
    AudioDevice::Get().Close();
}

TEST_F(AudioTest, OneShotsLayerCountAsPlayingAndEndAfterTheirLength) {
    auto longClip = Tone(1.0), shot = Tone(0.3);
    auto& source = GameObject::Create("Gun").AddComponent<AudioSource>();
    source.PlayOneShot(shot.get(), 0.5f);
    clock->Advance(0.1);
    source.PlayOneShot(shot.get()); // layered: the first does not restart
    // Now at 0.35 s: the first shot ended at 0.3, while the second began at 0.1 and lasts until
    // 0.4.
    clock->Advance(0.25);
    EXPECT_TRUE(source.IsPlaying()) << "the second shot still sounds";
    clock->Advance(0.06);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(2);
    source.PlayOneShot(shot.get());
    // 0.3 s at pitch 2 takes 0.15 s, so it plays at 0.14 and is over at 0.16.
    clock->Advance(0.14);
    EXPECT_TRUE(source.IsPlaying());
    clock->Advance(0.02);
    EXPECT_FALSE(source.IsPlaying()) << "pitch 2 halves a one-shot";

    source.PlayOneShot(Ref<AudioClip>()); // a missing clip is silence, not an error
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PitchChangedMidwayKeepsThePositionAndChangesTheRest) {
    auto clip = Tone(1.0);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = clip.get();
    source.Play();
    clock->Advance(0.5);
    source.SetPitch(2);
    // The time already played keeps its old pitch. Applying the new one to the whole half second
    // would put the position at 1.0, the end of the clip.
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    // The remaining 0.5 s now takes 0.25 s: still playing after 0.24, over after 0.26.
    clock->Advance(0.24);
    EXPECT_TRUE(source.IsPlaying());
    clock->Advance(0.02);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoopPauseAndStop) {
    auto clip = Tone(0.4);
    auto& source = GameObject::Create("Music").AddComponent<AudioSource>();
    source.clip = clip.get();
    source.SetLoop(true);
    source.Play();
    clock->Advance(1.0);
    EXPECT_TRUE(source.IsPlaying());
    // 1.0 s into a 0.4 s loop is two full passes and 0.2 s.
    EXPECT_NEAR(source.Time(), 0.2, 1e-9) << "a loop wraps";

    source.Pause();
    clock->Advance(5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_NEAR(source.Time(), 0.2, 1e-9) << "paused holds the position";
    source.UnPause();
    clock->Advance(0.1);
    EXPECT_NEAR(source.Time(), 0.3, 1e-9);

    source.SetLoop(false); // the loop ends at the end of this pass
    // From 0.3 the position goes to 0.39, inside the pass, and then to 0.41, past its end.
    clock->Advance(0.09);
    EXPECT_TRUE(source.IsPlaying());
    clock->Advance(0.02);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DeactivatingTheObjectStopsItAndPlayOnAwakeStartsIt) {
    auto clip = Tone(1.0);
    auto& object = GameObject::Create("Ambience");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip.get();
    source.playOnAwake = true;
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // No Play call follows, so the activation itself has to start the sound.
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, DestroyedClipEndsWhatPlaysIt) {
    auto clip = Tone(1.0);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = clip.get();
    source.Play();
    // The source has to notice through its reference that the clip is gone, in the middle of
    // playing it.
    clip.reset();
    EXPECT_FALSE(source.IsPlaying());
    source.Play(); // the clip reference is empty now
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, UnplayableSoundIsReportedAndPlaysAsSilence) {
    int errors = 0;
    int listener =
        Log::AddListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    auto surround = std::make_shared<SoundData>();
    surround->rate = 8000;
    surround->channels = 6;
    surround->samples.assign(6 * 8000, 0.1f);
    AudioClip wide(surround, "surround");
    AudioClip missing(nullptr, "missing");
    // One error from each constructor: six channels, and no data at all.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(wide.Length(), 0);
    EXPECT_EQ(missing.Data(), nullptr);
    // The lambda holds a reference to the local counter, so it must be removed before the test
    // returns.
    Log::RemoveListener(listener);

    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = &wide;
    source.Play();
    source.PlayOneShot(&missing);
    EXPECT_FALSE(source.IsPlaying());
}
