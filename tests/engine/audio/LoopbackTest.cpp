#include "AudioFixture.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

using namespace engine;

namespace {

constexpr int Rate = 48000;

struct Loudness {
    double left = 0, right = 0;
    double Total() const { return left + right; }
};

/// Mixes `frames` stereo frames and sums the energy of each channel.
Loudness Mix(int frames) {
    std::vector<float> out(std::size_t(frames) * 2);
    EXPECT_TRUE(AudioDevice::Get().Render(out.data(), frames));
    Loudness loudness;
    for (int i = 0; i < frames; ++i) {
        loudness.left += out[2 * i] * out[2 * i];
        loudness.right += out[2 * i + 1] * out[2 * i + 1];
    }
    return loudness;
}

class LoopbackTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        if (!AudioDevice::Get().OpenLoopback(Rate)) {
            GTEST_SKIP() << "this OpenAL build has no loopback device";
        }
    }
    void TearDown() override {
        World::Reset(); // sources go before the device
        AudioDevice::Get().Close();
    }
};

} // namespace

TEST_F(LoopbackTest, PlayingSourcesAreMixedAndFinishedOnesFallSilent) {
    auto clip = Tone(0.2, Rate);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = clip.get();
    EXPECT_EQ(Mix(4800).Total(), 0) << "nothing plays yet";

    source.Play();
    EXPECT_GT(Mix(4800).Total(), 100) << "a tenth of a second of a half-scale tone";

    source.SetVolume(0);
    Mix(480); // the mixer ramps gain changes to avoid clicks
    EXPECT_LT(Mix(480).Total(), 1e-3);
    source.SetVolume(1);

    clock->Advance(0.25);
    AudioDevice::Get().Update(); // the clock says it is over: its voice is retired
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mix(4800).Total(), 0);
}

// The world is left-handed with +X to the right: a sound on the right is louder in the right ear,
// until the listener turns round.
TEST_F(LoopbackTest, SpatialSoundsAreHeardFromTheListener) {
    auto clip = Tone(2.0, Rate);
    auto& listenerObject = GameObject::Create("Camera");
    listenerObject.AddComponent<AudioListener>();
    auto& speaker = GameObject::Create("Zombie");
    speaker.transform().SetPosition({3, 0, 0});
    auto& source = speaker.AddComponent<AudioSource>();
    source.clip = clip.get();
    source.spatial = true;
    source.SetLoop(true);
    source.Play();
    AudioDevice::Get().Attach(); // the frame follows the listener from now on
    World::Get().Step(1.0 / 60);
    Mix(2400); // let the panning settle
    Loudness facing = Mix(4800);
    EXPECT_GT(facing.right, 2 * facing.left);

    listenerObject.transform().SetEulerAngles({0, 180, 0});
    World::Get().Step(2.0 / 60);
    Mix(2400);
    Loudness turned = Mix(4800);
    EXPECT_GT(turned.left, 2 * turned.right);
}
