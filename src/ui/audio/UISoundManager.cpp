/*
 * Lends slots from a fixed pool of sources to sound requests and runs each slot by one countdown
 * in real time. PlaySound reserves a free slot and sets its delay; OnUpdate counts the delay down,
 * then plays the clip or begins a timed loop. A caller's change to the delay or duration must
 * therefore come before that countdown runs out.
 */
#include "ui/audio/UISoundManager.h"

#include "data/UserData.h"
#include "engine/core/Time.h"

namespace Grimhollow {

UISoundManager::SoundData* UISoundManager::SoundData::SetLoop() {
    if (source) {
        source->SetLoop(true);
    }
    return this;
}

void UISoundManager::SoundData::Stop() {
    if (source) {
        source->Stop();
    }
}

void UISoundManager::OnStart() {
    BuildSlots();
}

void UISoundManager::BuildSlots() {
    // The slots are built once, and slot i belongs to audioSources[i], so the source list must not
    // shrink afterwards. Each slot is held by pointer, so the address lent to a caller stays put.
    if (!soundDatas_.empty()) {
        return;
    }
    for (auto& source : audioSources) {
        auto slot = std::make_unique<SoundData>();
        slot->source = source;
        soundDatas_.push_back(std::move(slot));
    }
}

UISoundManager::SoundData* UISoundManager::PlaySound(const engine::Ref<engine::AudioClip>& clip,
                                                     float delayTime, float volume) {
    // A request made before the first frame still finds the pool.
    BuildSlots();
    // OnUpdate skips a slot at 0 as idle, so a request without a delay gets a tiny one and plays
    // at the next update.
    float delay = delayTime > 0 ? delayTime : 0.0001f;
    for (std::size_t i = 0; i < soundDatas_.size(); ++i) {
        SoundData& slot = *soundDatas_[i];
        if (!slot.isFree || !audioSources[i]) {
            continue;
        }
        // A sound setting of 5 at volume 1 gives 0.5.
        audioSources[i]->SetVolume(float(UserData::SoundVolume().Value()) * volume / 10.0f);
        audioSources[i]->clip = clip;
        slot.isFree = false;
        slot.source = audioSources[i];
        slot.delay = delay;
        return &slot;
    }
    return nullptr;
}

UISoundManager::SoundData* UISoundManager::Cue(SoundData* (UISoundManager::*cue)(), float delay,
                                               float duration) {
    auto* sounds = Instance();
    SoundData* slot = sounds != nullptr ? (sounds->*cue)() : nullptr;
    if (slot != nullptr && delay > 0) {
        slot->SetDelay(delay);
    }
    if (slot != nullptr && duration > 0) {
        slot->SetDuration(duration);
    }
    return slot;
}

void UISoundManager::OnUpdate() {
    float step = engine::Time::UnscaledDelta();
    for (auto& held : soundDatas_) {
        SoundData& slot = *held;
        if (slot.delay <= 0) {
            continue;
        }
        slot.delay -= step;
        if (slot.delay > 0 || !slot.source) {
            continue;
        }
        // The delay field is used twice. With delay 0.3 and duration 1, the loop starts at 0.3 s
        // and the field then holds 1; clearing the duration makes the next expiry the loop's end.
        if (slot.duration > 0) {
            slot.source->SetLoop(true);
            slot.delay = slot.duration;
            slot.duration = 0;
            slot.source->Play();
            continue;
        }
        slot.isFree = true;
        // A source that is looping here is stopped and its flag cleared, so the slot's next clip
        // does not inherit the loop.
        if (slot.source->Loop()) {
            slot.source->SetLoop(false);
            slot.source->Stop();
        } else {
            slot.source->Play();
        }
    }
}

void UISoundManager::Stop() {
    if (audioSource) {
        audioSource->Stop();
    }
}

} // namespace Grimhollow
