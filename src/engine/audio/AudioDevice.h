#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

/// How one playing sound is heard.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;    ///< placed in the world and heard from the listener; else straight to the ears
    float minDistance = 1;   ///< metres: full volume up to here
    float maxDistance = 500; ///< metres: no further fall-off beyond
    glm::vec3 position{0};   ///< world position, for spatial voices
};

/// The process's sound output. Without a device (none present, or never opened) every call still
/// works and plays silence: audio sources keep their state from the engine's clock either way.
class AudioDevice {
public:
    static AudioDevice& Get();
    ~AudioDevice();

    /// Opens the default output. Returns false, logged once, when there is none: the game stays silent.
    bool Open();
    /// Opens a device that mixes into memory instead of speakers, stereo float at `sampleRate`;
    /// Render pulls the mix. For tests and offline rendering.
    bool OpenLoopback(int sampleRate);
    /// Mixes `frames` stereo frames into `out` (2 × frames floats). Loopback devices only.
    bool Render(float* out, int frames);
    void Close();
    bool IsOpen() const;

    /// Multiplies every sound; 0 to 1.
    void SetMasterVolume(float volume);

    /// Follows the listener and retires finished voices once a frame, in the LateUpdate phase (after
    /// the cameras have moved). Attaching again replaces the earlier attachment; World::Reset drops it.
    void Attach();
    void Detach();
    /// One frame of that work; Attach calls it.
    void Update();

    // For AudioSource and AudioListener.
    /// A device voice playing `clip` from `offset` seconds, or 0 when none is free or no device is open.
    std::uint32_t StartVoice(const AudioClip& clip, double offset, const VoiceSettings& settings);
    void UpdateVoice(std::uint32_t voice, const VoiceSettings& settings);
    void MoveVoice(std::uint32_t voice, glm::vec3 position);
    void PauseVoice(std::uint32_t voice, bool paused);
    void StopVoice(std::uint32_t voice);
    void ReleaseClip(const AudioClip& clip);
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void SetListener(AudioListener* listener);
    AudioListener* Listener() const { return listener_; }

private:
    AudioDevice();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<AudioSource*> sources_;
    AudioListener* listener_ = nullptr;
    /// Names the current attachment; a handler of an older one does nothing (handler ids are reused
    /// by the world that follows a World::Reset, so they are not kept).
    std::uint64_t attachment_ = 0;
};

} // namespace engine
