#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>

namespace engine {

class AudioClip;
struct VoiceSettings;

/// Plays clips on its object: one main clip (Play, Pause, Stop, loop) and one-shots layered over it.
///
/// What is playing follows the engine's real-time clock, never the sound device: a clip started at
/// pitch p plays for its length ÷ p seconds of Clock::Current() time, so state, tests and replays agree
/// with or without speakers. Real time, because sounds run on behind a pause screen (time scale 0).
/// Disabling the component or its object stops it.
class AudioSource : public Component {
public:
    /// Most one-shots a source layers at once; a further one replaces the oldest. More costs a little
    /// memory per source and mixing time while they play.
    static constexpr int MaxOneShots = 8;

    /// The clip Play starts. Changing it does not affect what already plays.
    Ref<AudioClip> clip;
    bool playOnAwake = false;
    /// Read when a sound starts: placed in the world at this object, or heard straight (interface, music).
    bool spatial = false;
    float minDistance = 1;   ///< metres, spatial only: full volume up to here
    float maxDistance = 500; ///< metres, spatial only: no further fall-off beyond

    ~AudioSource() override;

    void Play();
    /// Plays `oneShot` once over whatever plays, at volume × `volumeScale`. It counts for IsPlaying.
    void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1);
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Holds the position of everything playing; Play or UnPause go on.
    void Pause();
    void UnPause();

    /// True while the main clip or a one-shot is audible by the clock (false while paused).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    /// Seconds into the main clip, at its own speed; 0 when it is not playing.
    double Time() const;
    void SetTime(double seconds);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// 0 holds still; negative values count as 0.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

private:
    friend class AudioDevice;

    struct Voice {
        Ref<AudioClip> clip;
        double anchorClock = 0;    ///< clock seconds at the last anchor
        double anchorPosition = 0; ///< clip seconds at that moment
        float volumeScale = 1;
        bool loop = false;
        bool spatial = false;
        std::uint64_t sequence = 0; ///< start order, to find the oldest one-shot
        std::uint32_t device = 0;   ///< the device's voice, 0 when silent
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static double Now();
    double Position(const Voice& voice, double now) const;
    /// Started and not yet over by the clock (paused voices are held, not over).
    bool IsHeld(const Voice& voice, double now) const;
    void Start(Voice& voice, const Ref<AudioClip>& played, double position, float volumeScale, bool loop);
    void End(Voice& voice);
    /// Moves every anchor to now, before the speed or pause state changes.
    void Reanchor();
    VoiceSettings Settings(const Voice& voice) const;
    void Refresh();
    /// Called by the device once a frame: retires finished voices, moves spatial ones.
    /// Returns whether anything is still playing.
    bool Tick(double now);
    void ForgetDeviceVoices();

    Voice main_;
    std::array<Voice, MaxOneShots> shots_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    std::uint64_t started_ = 0;
};

} // namespace engine
