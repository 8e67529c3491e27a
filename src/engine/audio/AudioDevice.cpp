/*
 * Turns the sounds that audio sources ask for into OpenAL voices, drawn from a fixed pool and fed
 * from buffers that clips share. StartVoice takes a free voice and StopVoice returns it; between
 * the two the source holds its number. Each frame Update places the listener and ticks the listed
 * sources, which hand back what the clock says is over. The tick runs without a device too, since
 * sources keep time by the clock. Close makes sources forget their numbers before the OpenAL
 * objects go, and a generation count makes clips forget their buffers.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/assets/SoundData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sounds the device mixes at once. Beyond this a new sound is tracked but silent; 64 is far above what
// a battle plays together, and each costs mixing time only while it plays.
constexpr int VoiceCount = 64;
// Runs after the cameras have followed their targets in LateUpdate.
constexpr int UpdateOrder = 100;

/// The world is left-handed and OpenAL right-handed: mirror the forward axis.
void ToAl(glm::vec3 v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // For example (1, 2, 5) becomes (1, 2, -5): a sound ahead on +Z ends up ahead on -Z, where
    // OpenAL's listener looks by default.
    out[2] = -v.z;
}

} // namespace

// Holds the OpenAL state, so that the header needs no OpenAL includes. Device and context are both
// null while closed.
struct AudioDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback device; Render uses it to tell the two kinds apart.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<ALuint> voices;
    // The part of `voices` that no sound holds. A voice must not be listed twice, or two sounds
    // would share it.
    std::vector<ALuint> freeVoices;
    // Every buffer alive on this device, kept so that Stop can delete them even while their clips
    // live on.
    std::vector<ALuint> buffers;
    /// Grows on every open, so that a clip's buffer from an earlier device is never mistaken for a live one.
    std::uint64_t generation = 1;
    // Outlasts Stop, so repeated attempts to open a missing device log one line.
    bool warnedMissing = false;

    bool Start(ALCdevice* opened, const ALCint* attributes) {
        device = opened;
        context = alcCreateContext(device, attributes);
        if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
            Log::Warning("audio: the sound device refused a context; playing silence");
            Stop();
            return false;
        }
        voices.resize(VoiceCount);
        alGenSources(VoiceCount, voices.data());
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("audio: no voices; playing silence");
            // Cleared first because no voices were made: Stop would otherwise pass names to OpenAL
            // that it never gave out.
            voices.clear();
            Stop();
            return false;
        }
        freeVoices = voices;
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        ++generation;
        return true;
    }

    // The order matters: OpenAL will not delete a buffer that a voice still uses, so voices go
    // before buffers. Both need the current context, so that goes after them, and the device last.
    // It also cleans up after a Start that failed halfway.
    void Stop() {
        if (!voices.empty()) {
            alSourceStopv(ALsizei(voices.size()), voices.data());
            alDeleteSources(ALsizei(voices.size()), voices.data());
        }
        if (!buffers.empty()) {
            alDeleteBuffers(ALsizei(buffers.size()), buffers.data());
        }
        voices.clear();
        freeVoices.clear();
        buffers.clear();
        if (context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
        context = nullptr;
        device = nullptr;
        render = nullptr;
        // Closing counts as well as opening. A first open moves 1 to 2 and a close moves it to 3,
        // so a clip that stored 2 no longer matches and uploads again on the next device.
        ++generation;
    }

    // Lets callers pass 0 or a number from a closed device: such calls then do nothing.
    bool Owns(std::uint32_t voice) const {
        return voice != 0 && std::find(voices.begin(), voices.end(), voice) != voices.end();
    }

    // Uploads a clip on its first play and reuses that buffer for later ones. The data cannot be
    // null here, because StartVoice turns away clips of length 0. A failed upload returns 0 and
    // leaves the clip unmarked, so its next play tries again.
    ALuint Buffer(const AudioClip& clip) {
        if (clip.bufferDevice_ == generation && clip.buffer_ != 0) {
            return clip.buffer_;
        }
        const SoundData& data = *clip.Data();
        // The device holds 16-bit samples: half the memory of the decoded floats, and every OpenAL has it.
        std::vector<std::int16_t> pcm(data.samples.size());
        // Clamping comes before the conversion because a sample beyond 1 would not fit 16 bits:
        // 1.5 becomes 32767, and 0.5 becomes 16383.
        std::transform(data.samples.begin(), data.samples.end(), pcm.begin(),
                       [](float sample) { return std::int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767); });
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, data.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     ALsizei(pcm.size() * sizeof(std::int16_t)), data.rate);
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("audio: clip '{}' could not be loaded into the device", clip.name);
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers.push_back(buffer);
        clip.buffer_ = buffer;
        clip.bufferDevice_ = generation;
        return buffer;
    }
};

AudioDevice& AudioDevice::Get() {
    // Never destroyed: sources and clips that outlive static destruction still reach it safely.
    static AudioDevice& device = *new AudioDevice();
    return device;
}

AudioDevice::AudioDevice() : impl_(std::make_unique<Impl>()) {
    // Only a starting capacity; sources beyond the voice count are listed too.
    sources_.reserve(VoiceCount);
}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    Close();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        if (!impl_->warnedMissing) {
            Log::Info("audio: no sound device; playing silence");
            impl_->warnedMissing = true;
        }
        return false;
    }
    return impl_->Start(device, nullptr);
}

bool AudioDevice::OpenLoopback(int sampleRate) {
    Close();
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE) {
        Log::Warning("audio: this OpenAL has no loopback device");
        return false;
    }
    // Loopback is an extension, so its functions are looked up at run time and may be null.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open != nullptr ? open(nullptr) : nullptr;
    if (device == nullptr) {
        Log::Warning("audio: the loopback device did not open");
        return false;
    }
    // Stored after Close, which clears it, and before Start, whose failure path clears it again.
    impl_->render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    // Pairs of key and value, ended by 0. The format has to agree with Render's buffer: 480 frames
    // fill 960 floats.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    return impl_->Start(device, attributes);
}

bool AudioDevice::Render(float* out, int frames) {
    if (impl_->render == nullptr || impl_->device == nullptr) {
        return false;
    }
    impl_->render(impl_->device, out, frames);
    return true;
}

// Going through the list is enough: a source leaves it only once its voices have ended. Forgetting
// matters because a later device may give out the same numbers, and Owns would then accept an old
// one.
void AudioDevice::Close() {
    if (impl_->device == nullptr) {
        return;
    }
    // Sources forget their device voices, which are about to go.
    for (AudioSource* source : sources_) {
        source->ForgetDeviceVoices();
    }
    impl_->Stop();
}

bool AudioDevice::IsOpen() const {
    return impl_->device != nullptr;
}

void AudioDevice::SetMasterVolume(float volume) {
    if (IsOpen()) {
        // Acts on the current context's listener, so it needs an open device, and a new context
        // starts at gain 1.
        alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }
}

void AudioDevice::Attach() {
    // If this makes the count 2, the handler that captured 1 no longer matches and does nothing,
    // so a frame is not ticked twice. Detach retires the current handler the same way.
    std::uint64_t attachment = ++attachment_;
    World::Get().AddPhaseHandler(
        FramePhase::LateUpdate,
        [this, attachment] {
            if (attachment == attachment_) {
                Update();
            }
        },
        UpdateOrder);
}

void AudioDevice::Detach() {
    ++attachment_;
}

void AudioDevice::Update() {
    if (listener_ != nullptr && IsOpen()) {
        const Transform& transform = listener_->transform();
        float position[3], orientation[6];
        ToAl(transform.Position(), position);
        ToAl(transform.Forward(), orientation);
        ToAl(transform.Up(), orientation + 3);
        alListenerfv(AL_POSITION, position);
        alListenerfv(AL_ORIENTATION, orientation);
    }
    // Read once, so that all sources are judged at the same instant.
    double now = Clock::Current().MonotonicSeconds();
    // A source whose sounds have all ended leaves the list; Tick never adds or removes sources.
    std::erase_if(sources_, [now](AudioSource* source) { return !source->Tick(now); });
}

// A result of 0 is no error for the source: the sound still runs by the clock, unheard. The voice
// leaves the free list only after the buffer is ready, so a failed upload costs none.
std::uint32_t AudioDevice::StartVoice(const AudioClip& clip, double offset, const VoiceSettings& settings) {
    if (!IsOpen() || impl_->freeVoices.empty() || clip.Length() <= 0) {
        return 0;
    }
    ALuint buffer = impl_->Buffer(clip);
    if (buffer == 0) {
        return 0;
    }
    ALuint voice = impl_->freeVoices.back();
    impl_->freeVoices.pop_back();
    alSourcei(voice, AL_BUFFER, ALint(buffer));
    UpdateVoice(voice, settings);
    // The offset is wrapped into the clip: 7 seconds into a 3 second clip starts at 1. Buffer,
    // settings and offset are all set before play, so nothing is heard at the wrong place or
    // volume.
    alSourcef(voice, AL_SEC_OFFSET, float(std::fmod(std::max(offset, 0.0), std::max(clip.Length(), 1e-6))));
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::UpdateVoice(std::uint32_t voice, const VoiceSettings& settings) {
    if (!impl_->Owns(voice)) {
        return;
    }
    alSourcef(voice, AL_GAIN, std::max(settings.gain, 0.0f));
    // OpenAL refuses a pitch of 0; the clock keeps such a voice still, the device nearly so.
    alSourcef(voice, AL_PITCH, std::max(settings.pitch, 0.01f));
    alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // A sound that is not spatial sits at the origin relative to the listener with no roll-off, so
    // it moves with the ears and distance does not change it.
    alSourcei(voice, AL_SOURCE_RELATIVE, settings.spatial ? AL_FALSE : AL_TRUE);
    alSourcef(voice, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(voice, AL_MAX_DISTANCE, settings.maxDistance);
    alSourcef(voice, AL_ROLLOFF_FACTOR, settings.spatial ? 1.0f : 0.0f);
    MoveVoice(voice, settings.spatial ? settings.position : glm::vec3(0));
}

void AudioDevice::MoveVoice(std::uint32_t voice, glm::vec3 position) {
    if (impl_->Owns(voice)) {
        float at[3];
        ToAl(position, at);
        alSourcefv(voice, AL_POSITION, at);
    }
}

void AudioDevice::PauseVoice(std::uint32_t voice, bool paused) {
    if (impl_->Owns(voice)) {
        paused ? alSourcePause(voice) : alSourcePlay(voice);
    }
}

// A voice already free is left alone, since listing it again would give it to two sounds. Taking
// the buffer off lets that buffer be deleted later.
void AudioDevice::StopVoice(std::uint32_t voice) {
    auto& free = impl_->freeVoices;
    if (!impl_->Owns(voice) || std::find(free.begin(), free.end(), voice) != free.end()) {
        return;
    }
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    impl_->freeVoices.push_back(voice);
}

// Called from the clip's destructor. A clip never uploaded, or uploaded to an earlier device, has
// nothing here to free. Silenced voices do not return to the free list yet; that happens when
// their source calls StopVoice.
void AudioDevice::ReleaseClip(const AudioClip& clip) {
    if (clip.bufferDevice_ != impl_->generation || clip.buffer_ == 0 || !IsOpen()) {
        return;
    }
    // A buffer still attached cannot be deleted: silence the voices on it (their sources retire them).
    for (ALuint voice : impl_->voices) {
        ALint buffer = 0;
        alGetSourcei(voice, AL_BUFFER, &buffer);
        if (ALuint(buffer) == clip.buffer_) {
            alSourceStop(voice);
            alSourcei(voice, AL_BUFFER, 0);
        }
    }
    alDeleteBuffers(1, &clip.buffer_);
    std::erase(impl_->buffers, clip.buffer_);
    // Cleared last, because the two calls above still read it.
    clip.buffer_ = 0;
}

void AudioDevice::AddSource(AudioSource& source) {
    // Sources call this for every sound they start, and a second entry would tick them twice a
    // frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioDevice::RemoveSource(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioDevice::SetListener(AudioListener* listener) {
    listener_ = listener;
}

} // namespace engine
