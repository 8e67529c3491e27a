/*
 * Plays random tracks from a playlist by crossfading between two audio sources that swap roles at
 * each track start. PlayList picks a clip, PlayMusic starts it on the idle source, and a delayed
 * call picks the next one after the clip's length. Fades run as routines whose handles are kept,
 * so that dimming and pausing can stop them before setting their own level.
 */
#include "ui/audio/MusicManager.h"

#include "data/UserData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Grimhollow {

namespace {
float Lerp(float from, float to, float p) {
    return from + (to - from) * std::clamp(p, 0.0f, 1.0f);
}
} // namespace

// The first manager stays. A later one destroys its object and returns before it creates any
// sources.
void MusicManager::OnCreated() {
    if (instance_ && instance_.Get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<MusicManager>(this);
    for (int i = 0; i < 2; ++i) {
        auto& child = engine::GameObject::Create("Music source " + std::to_string(i + 1), transform());
        musicSources[std::size_t(i)] =
            engine::Ref<engine::AudioSource>(child.AddComponent<engine::AudioSource>());
    }
}

void MusicManager::OnDestroyed() {
    // A duplicate being destroyed must not clear the reference to the manager that stays.
    if (instance_.Get() == this) {
        instance_ = nullptr;
    }
}

// The setting is taken in tenths: 5 gives half of baseMusicVolume, 10 gives all of it.
float MusicManager::Level() const {
    return baseMusicVolume * (float(UserData::MusicVolume().Value()) / 10.0f);
}

void MusicManager::PlayList(const std::vector<engine::Ref<engine::AudioClip>>& list, float volume,
                            float fade) {
    // Cancels the pending pick, so a new playlist does not run alongside the old one's chain.
    Stop(nextTrack_);
    if (list.empty()) {
        // Nothing to start: the current track goes on rather than cutting to silence.
        return;
    }
    const auto& clip = list[std::size_t(engine::Random::Shared().Range(0, int(list.size())))];
    PlayMusic(clip, volume, fade);
    // Only the address is kept for the next pick, so the caller's vector must outlive the
    // scheduled call.
    const auto* playlist = &list;
    float length = clip ? float(clip->Length()) : 0.0f;
    // A null or zero-length clip schedules nothing, which ends the chain instead of repeating it
    // without pause.
    if (length > 0) {
        nextTrack_ = Invoke([this, playlist, volume, fade] { PlayList(*playlist, volume, fade); }, length);
    }
}

void MusicManager::PlayMusic(const engine::Ref<engine::AudioClip>& clip, float volume, float fadeDuration) {
    // Flips between 0 and 1. This must precede the crossfade, which takes the active source as the
    // incoming one.
    activeMusicSource = 1 - activeMusicSource;
    auto& source = musicSources[std::size_t(activeMusicSource)];
    if (!source) {
        return;
    }
    source->clip = clip;
    source->SetVolume(float(UserData::MusicVolume().Value()) * volume);
    source->Play();
    fades_.push_back(Run(AnimateMusicCrossfade(fadeDuration)));
}

engine::Routine MusicManager::AnimateMusicCrossfade(float duration) {
    // The two sources as they were when this fade began: a later track start does not redirect it.
    engine::Ref<engine::AudioSource> next = musicSources[std::size_t(activeMusicSource)];
    engine::Ref<engine::AudioSource> old = musicSources[std::size_t(1 - activeMusicSource)];
    float oldStart = old ? old->Volume() : 0.0f;
    float p = 0;
    for (;;) {
        // Tested before the step, so the final volumes are applied for a frame before the old
        // source pauses.
        if (p >= 1) {
            if (old) {
                old->Pause();
            }
            co_return;
        }
        p = duration > 0 ? p + engine::Time::UnscaledDelta() / duration : 1.0f;
        // Read each frame, so a changed volume setting takes effect during the fade.
        float level = Level();
        if (next) {
            next->SetVolume(Lerp(0, level, p));
        }
        if (old) {
            // The smaller value keeps the old track from starting its fade above the present
            // level.
            old->SetVolume(Lerp(std::min(oldStart, level), 0, p));
        }
        co_await engine::NextFrame{};
    }
}

// Silences the other source at once, then moves the active one from its current volume. Lerp
// clamps p, so the last step lands exactly on the target.
engine::Routine MusicManager::FadeMusic(float duration, float targetVolume) {
    engine::Ref<engine::AudioSource> active = musicSources[std::size_t(activeMusicSource)];
    engine::Ref<engine::AudioSource> other = musicSources[std::size_t(1 - activeMusicSource)];
    if (other && other->Volume() > 0) {
        other->SetVolume(0);
    }
    if (!active) {
        co_return;
    }
    float start = active->Volume();
    for (float p = 0; p < 1;) {
        p += engine::Time::UnscaledDelta() / duration;
        if (active) {
            active->SetVolume(Lerp(start, targetVolume, p));
        }
        co_await engine::NextFrame{};
    }
}

// Fades write volumes every frame, so one left running would overwrite a level set afterwards.
void MusicManager::StopFades() {
    for (auto handle : fades_) {
        Stop(handle);
    }
    fades_.clear();
}

void MusicManager::StopMusic() {
    fades_.push_back(Run(FadeMusic(1.0f, 0.0f)));
}

void MusicManager::DimMusic(bool flag) {
    StopFades();
    float level = Level();
    // Taking the minimum means dimming does not raise quiet music: a level of 0.05 stays 0.05.
    fades_.push_back(Run(flag ? FadeMusic(1.5f, std::min(0.1f, level)) : FadeMusic(2.0f, level)));
}

void MusicManager::SetVolume(bool isPaused) {
    StopFades();
    float level = Level();
    if (auto& active = musicSources[std::size_t(activeMusicSource)]) {
        active->SetVolume(isPaused ? std::min(0.1f, level) : level);
    }
    if (auto& other = musicSources[std::size_t(1 - activeMusicSource)]) {
        // A crossfade stopped halfway can leave this source audible, so it is muted here.
        other->SetVolume(0);
    }
}

} // namespace Grimhollow
