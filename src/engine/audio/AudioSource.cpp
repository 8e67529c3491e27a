/*
 * Tracks each sound by an anchor, a clip position and the clock time it was reached, and works out
 * the rest from these; the device is told what to play but never asked. Play and PlayOneShot go
 * through Start, which asks for a device voice and puts the source on the device's list, where
 * Tick retires finished sounds. Changes of pitch, loop or pause call Reanchor first, and setters
 * pass new settings on through Refresh.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() {
    Stop();
    // The device's list holds plain pointers, so the source must leave it before its memory goes.
    AudioDevice::Get().RemoveSource(*this);
}

double AudioSource::Now() {
    return Clock::Current().MonotonicSeconds();
}

// Anchored at 2 seconds when the clock read 10, at pitch 1.5, a sound is at 5 when it reads 12. In
// a looping 4 second clip that wraps to 1; without looping it is past the end, which IsHeld takes
// as over.
double AudioSource::Position(const Voice& voice, double now) const {
    double position = voice.anchorPosition + (paused_ ? 0.0 : (now - voice.anchorClock) * pitch_);
    double length = voice.clip ? voice.clip->Length() : 0.0;
    return voice.loop && length > 0 ? std::fmod(position, length) : position;
}

bool AudioSource::IsHeld(const Voice& voice, double now) const {
    if (!voice.clip) {
        return false;
    }
    return voice.loop ? voice.clip->Length() > 0 : Position(voice, now) < voice.clip->Length();
}

VoiceSettings AudioSource::Settings(const Voice& voice) const {
    VoiceSettings settings;
    settings.gain = mute_ ? 0.0f : volume_ * voice.volumeScale;
    settings.pitch = pitch_;
    settings.loop = voice.loop;
    settings.spatial = voice.spatial;
    settings.minDistance = minDistance;
    settings.maxDistance = maxDistance;
    if (voice.spatial) {
        settings.position = transform().Position();
    }
    return settings;
}

void AudioSource::Start(Voice& voice, const Ref<AudioClip>& played, double position, float volumeScale,
                        bool loop) {
    // Gives back the old device voice first, so a restart can reuse it even when no other is free.
    End(voice);
    voice.clip = played;
    voice.anchorClock = Now();
    voice.anchorPosition = position;
    voice.volumeScale = volumeScale;
    voice.loop = loop;
    voice.spatial = spatial;
    voice.sequence = ++started_;
    AudioDevice& device = AudioDevice::Get();
    voice.device = device.StartVoice(*played, position, Settings(voice));
    // A one-shot begun during a pause waits at its start until UnPause.
    if (paused_) {
        device.PauseVoice(voice.device, true);
    }
    // Needed even when no device voice was free, since Tick is what retires the sound.
    device.AddSource(*this);
}

void AudioSource::End(Voice& voice) {
    if (voice.device != 0) {
        AudioDevice::Get().StopVoice(voice.device);
    }
    voice.device = 0;
    voice.clip = nullptr;
}

void AudioSource::Play() {
    // Also resumes one-shots held by the pause, even if there is no clip to play.
    UnPause();
    if (!clip) {
        End(main_);
        return;
    }
    Start(main_, clip, 0, 1, loop_);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        return;
    }
    double now = Now();
    // Takes a slot whose sound is over by the clock, else the one started first: with sequences 3
    // to 10 all held, 3 gives way.
    auto slot = std::find_if(shots_.begin(), shots_.end(), [&](const Voice& v) { return !IsHeld(v, now); });
    if (slot == shots_.end()) {
        slot = std::min_element(shots_.begin(), shots_.end(),
                                [](const Voice& a, const Voice& b) { return a.sequence < b.sequence; });
    }
    Start(*slot, oneShot, 0, std::max(volumeScale, 0.0f), false);
}

void AudioSource::Stop() {
    End(main_);
    for (Voice& shot : shots_) {
        End(shot);
    }
    paused_ = false;
}

// Without this a new pitch would apply to time already played: 3 seconds in at pitch 1, a change
// to 2 would give 8 one second later instead of 5. The position is computed before the clock
// moves, because it depends on the old anchor.
void AudioSource::Reanchor() {
    double now = Now();
    auto move = [&](Voice& voice) {
        voice.anchorPosition = Position(voice, now);
        voice.anchorClock = now;
    };
    move(main_);
    std::for_each(shots_.begin(), shots_.end(), move);
}

void AudioSource::Pause() {
    if (paused_) {
        return;
    }
    // Must precede the flag: once paused, Position no longer adds the time since the anchor.
    Reanchor();
    paused_ = true;
    AudioDevice& device = AudioDevice::Get();
    device.PauseVoice(main_.device, true);
    for (Voice& shot : shots_) {
        device.PauseVoice(shot.device, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    Reanchor(); // while paused this keeps positions and moves the anchors' clock to now
    paused_ = false;
    AudioDevice& device = AudioDevice::Get();
    device.PauseVoice(main_.device, false);
    for (Voice& shot : shots_) {
        device.PauseVoice(shot.device, false);
    }
}

bool AudioSource::IsPlaying() const {
    if (paused_) {
        return false;
    }
    double now = Now();
    return IsHeld(main_, now) ||
           std::any_of(shots_.begin(), shots_.end(), [&](const Voice& v) { return IsHeld(v, now); });
}

double AudioSource::Time() const {
    double now = Now();
    return IsHeld(main_, now) ? Position(main_, now) : 0.0;
}

void AudioSource::SetTime(double seconds) {
    if (IsHeld(main_, Now())) {
        double length = main_.clip->Length();
        // The copy is needed: Start takes the clip by reference, and its call to End clears
        // main_.clip before the clip is read.
        Start(main_, Ref<AudioClip>(main_.clip), std::clamp(seconds, 0.0, length), main_.volumeScale,
              main_.loop);
    }
}

void AudioSource::Refresh() {
    AudioDevice& device = AudioDevice::Get();
    device.UpdateVoice(main_.device, Settings(main_));
    for (const Voice& shot : shots_) {
        device.UpdateVoice(shot.device, Settings(shot));
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    Reanchor();
    pitch_ = std::max(pitch, 0.0f);
    Refresh();
}

// A 4 second clip that has looped to 9 seconds is anchored at 1 and plays 3 more. One-shots never
// loop, so only the main voice changes.
void AudioSource::SetLoop(bool loop) {
    Reanchor(); // a looping position wraps into the clip before looping ends
    loop_ = loop;
    main_.loop = loop;
    Refresh();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Refresh();
}

void AudioSource::OnEnabled() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::OnDestroyed() {
    Stop();
}

bool AudioSource::Tick(double now) {
    bool playing = false;
    auto visit = [&](Voice& voice) {
        // Skips only slots with neither clip nor device voice; one that lost its clip still has a
        // voice to give back.
        if (!voice.clip && voice.device == 0) {
            return;
        }
        if (!IsHeld(voice, now)) {
            End(voice);
            return;
        }
        playing = true;
        if (voice.spatial && voice.device != 0) {
            AudioDevice::Get().MoveVoice(voice.device, transform().Position());
        }
    };
    visit(main_);
    std::for_each(shots_.begin(), shots_.end(), visit);
    return playing;
}

// Clips and anchors stay, so the sounds run on by the clock.
void AudioSource::ForgetDeviceVoices() {
    main_.device = 0;
    for (Voice& shot : shots_) {
        shot.device = 0;
    }
}

} // namespace engine
