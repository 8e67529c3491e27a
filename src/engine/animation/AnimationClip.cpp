/*
 * Builds clips from a model's animations and samples them into poses. Load splits the reference,
 * and on a cache miss fetches the model and hands the chosen index to FromModel. Bind then
 * resolves bone names once per skeleton, and Sample uses that map for each pose. Channels, bone
 * names and bindings share one index, so they must stay in the same order.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

/// A millisecond: the shortest clip length, so that a single-key clip still has a normalised time.
constexpr float MinLength = 0.001f;

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromModel(const ModelData& model, int animation) {
    // A negative index from a failed name lookup in Load also ends here, as null.
    if (animation < 0 || animation >= int(model.animations.size())) {
        return nullptr;
    }
    const AnimationData& data = model.animations[animation];
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = data.name;
    clip->length_ = std::max(data.duration, MinLength);
    clip->events_ = data.events;
    for (const auto& channel : data.channels) {
        // Channels without keys are dropped because SampleChannel takes front() or back() of the
        // values. Skipping before both pushes keeps channels_ and boneNames_ aligned.
        if (channel.times.empty() || channel.node < 0 || channel.node >= int(model.nodes.size())) {
            continue;
        }
        clip->channels_.push_back(channel);
        clip->boneNames_.push_back(model.nodes[channel.node].name);
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view reference) {
    auto hash = reference.find('#');
    std::string_view file = reference.substr(0, hash);
    std::string_view clipName =
        hash == std::string_view::npos ? std::string_view() : reference.substr(hash + 1);
    return Resources::Cached<const AnimationClip>(
        file, clipName, [&](const std::filesystem::path&) -> std::shared_ptr<const AnimationClip> {
            auto model = Resources::Load<ModelData>(file);
            if (!model) {
                return nullptr;
            }
            // Without a clip name the model's first animation is taken.
            int index = clipName.empty() && !model->animations.empty() ? 0 : model->FindAnimation(clipName);
            if (index < 0) {
                Log::Error("{}: has no clip named '{}'", file, clipName);
            }
            return FromModel(*model, index);
        });
}

std::vector<int> AnimationClip::Bind(const Skeleton& skeleton) const {
    std::vector<int> binding(channels_.size());
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        binding[i] = skeleton.Find(boneNames_[i]);
    }
    return binding;
}

glm::vec4 AnimationClip::SampleChannel(int channel, float seconds) const {
    const ChannelData& data = channels_[channel];
    // Finds the first key later than `seconds`. With keys at 0, 1 and 2, a time of 1.5 stops at
    // the key at 2, so k is 1 and t is 0.5. Times outside the keys hold the first or last value.
    auto next = std::upper_bound(data.times.begin(), data.times.end(), seconds);
    if (next == data.times.begin()) {
        return data.values.front();
    }
    if (next == data.times.end()) {
        return data.values.back();
    }
    std::size_t k = std::size_t(next - data.times.begin()) - 1;
    const glm::vec4& a = data.values[k];
    if (data.interpolation == Interpolation::Step) {
        return a;
    }
    const glm::vec4& b = data.values[k + 1];
    // The floor bounds the divisor when two keys nearly coincide.
    float t = (seconds - data.times[k]) / std::max(data.times[k + 1] - data.times[k], 1e-6f);
    if (data.path != ChannelPath::Rotation) {
        return glm::mix(a, b, t);
    }
    // Values are stored x, y, z, w, while this constructor takes w first.
    glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), t);
    return {q.x, q.y, q.z, q.w};
}

void AnimationClip::Sample(float seconds, std::span<const int> binding, Pose& pose) const {
    for (std::size_t i = 0; i < channels_.size() && i < binding.size(); ++i) {
        int bone = binding[i];
        if (bone < 0 || bone >= int(pose.bones.size())) {
            continue;
        }
        glm::vec4 value = SampleChannel(int(i), seconds);
        BoneTransform& target = pose.bones[bone];
        switch (channels_[i].path) {
        case ChannelPath::Translation:
            target.translation = glm::vec3(value);
            break;
        case ChannelPath::Rotation:
            // Step keys and held end keys arrive as stored, without slerp, so the length is
            // normalised here.
            target.rotation = glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
            break;
        case ChannelPath::Scale:
            target.scale = glm::vec3(value);
            break;
        }
    }
}

int AnimationClip::FindChannel(std::span<const int> binding, int bone, ChannelPath path) const {
    for (std::size_t i = 0; i < channels_.size() && i < binding.size(); ++i) {
        if (binding[i] == bone && channels_[i].path == path) {
            return int(i);
        }
    }
    return -1;
}

} // namespace engine
