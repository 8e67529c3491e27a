#pragma once

#include "engine/animation/Pose.h"
#include "engine/assets/ModelData.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;

/// A clip ready to play: key frames by bone name, so that one clip serves every skeleton whose bones
/// share its names, and its events.
class AnimationClip {
public:
    /// Null when the model has no such animation.
    static std::shared_ptr<AnimationClip> FromModel(const ModelData& model, int animation);
    /// "models/zombie.glb#Attack": the clip named after '#' in the model resource before it. Shared.
    static std::shared_ptr<const AnimationClip> Load(std::string_view reference);

    const std::string& Name() const { return name_; }
    /// Seconds; never below a millisecond, so that normalised time is always defined.
    float Length() const { return length_; }
    const std::vector<ClipEventData>& Events() const { return events_; }

    /// For each channel the bone it drives in `skeleton`, or -1 when the skeleton has no such bone.
    std::vector<int> Bind(const Skeleton& skeleton) const;
    /// Writes the bound channels at `seconds` (clamped to the clip) into `pose`; other bones keep theirs.
    void Sample(float seconds, std::span<const int> binding, Pose& pose) const;

    /// The translation or rotation channel that drives `bone`, or -1.
    int FindChannel(std::span<const int> binding, int bone, ChannelPath path) const;
    glm::vec4 SampleChannel(int channel, float seconds) const;

private:
    std::string name_;
    float length_ = 0;
    std::vector<ChannelData> channels_;
    std::vector<std::string> boneNames_; ///< one a channel
    std::vector<ClipEventData> events_;
};

} // namespace engine
