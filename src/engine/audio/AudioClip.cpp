/*
 * Vets decoded sound before a clip accepts it, fixes the clip's length once, and has the device
 * drop its copy when the clip dies.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/SoundData.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::shared_ptr<const SoundData> data, std::string clipName) : data_(std::move(data)) {
    name = std::move(clipName);
    if (data_ == nullptr) {
        Log::Error("audio clip '{}': no sound data", name);
    } else if (data_->channels < 1 || data_->channels > 2 || data_->rate <= 0) {
        Log::Error("audio clip '{}': {} channels at {} Hz cannot be played", name, data_->channels,
                   data_->rate);
        // Dropping the data makes the length 0, which StartVoice refuses before it would read
        // samples.
        data_.reset();
    }
    length_ = data_ != nullptr ? data_->Length() : 0.0;
}

AudioClip::~AudioClip() {
    AudioDevice::Get().ReleaseClip(*this);
}

} // namespace engine
