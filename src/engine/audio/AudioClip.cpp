#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(SoundData data, std::string clipName) : data_(std::move(data)) {
    name = std::move(clipName);
    if (data_.channels < 1 || data_.channels > 2 || data_.sampleRate <= 0) {
        Log::Error("audio clip '{}': {} channels at {} Hz cannot be played", name, data_.channels,
                   data_.sampleRate);
        data_.samples.clear();
        data_.channels = 1;
        data_.sampleRate = 44100;
    }
    length_ = double(data_.Frames()) / data_.sampleRate;
}

AudioClip::~AudioClip() {
    AudioDevice::Get().ReleaseClip(*this);
}

} // namespace engine
