/*
 * Offers the newest enabled listener to the device; one disabled or destroyed withdraws only if it
 * still holds the place.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

AudioListener::~AudioListener() {
    OnDisabled();
}

void AudioListener::OnEnabled() {
    AudioDevice::Get().SetListener(this);
}

void AudioListener::OnDisabled() {
    if (AudioDevice::Get().Listener() == this) {
        AudioDevice::Get().SetListener(nullptr);
    }
}

} // namespace engine
