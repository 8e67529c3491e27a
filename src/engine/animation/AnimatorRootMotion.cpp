// The animator's root motion: the root bone's movement over the ground, taken out of the pose and
// handed to whoever moves the object (see Animator.h).
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTime.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Transform.h"

#include <glm/matrix.hpp>

namespace engine {

namespace {

using namespace animator_time;

/// The root's movement within one clip from normalised time `from` to `to`, in its parent's space;
/// `yaw` gets its turn about `up`. Whole loop passes crossed add the clip's full movement each.
glm::vec3 ClipDelta(const AnimationClip& clip, std::span<const int> binding, int root, glm::vec3 up,
                    bool loop, double from, double to, float& yaw) {
    // A negative channel means that the clip does not animate that part of the root. Position or
    // heading then reads as a constant zero, and the difference is no movement.
    int translation = clip.FindChannel(binding, root, ChannelPath::Translation);
    int rotation = clip.FindChannel(binding, root, ChannelPath::Rotation);
    auto position = [&](float t) {
        return translation >= 0 ? glm::vec3(clip.SampleChannel(translation, t)) : glm::vec3(0);
    };
    auto heading = [&](float t) {
        if (rotation < 0) {
            return 0.0f;
        }
        // The sample stores x, y, z, w, while the glm constructor takes w first.
        glm::vec4 q = clip.SampleChannel(rotation, t);
        return TwistAngle(glm::quat(q.w, q.x, q.y, q.z), up);
    };
    float a = ClipTime(clip, loop, from);
    float b = ClipTime(clip, loop, to);
    // Wrapping picks the short way round: from 170 to -170 degrees counts as a turn of 20, not
    // -340.
    yaw = WrapAngle(heading(b) - heading(a));
    glm::vec3 delta = position(b) - position(a);
    if (loop) {
        // For a clip that moves 2 units evenly, going from 0.9 to 1.2 samples 1.8 and then 0.4, a
        // difference of -1.4. One pass was crossed, which adds 2 and gives the true 0.6. Backward
        // playback makes the count negative and works the same way.
        float passes = float(std::floor(to) - std::floor(from));
        // The end is sampled at Length() directly, since ClipTime would fold a looping 1.0 back to
        // the start.
        yaw += passes * WrapAngle(heading(clip.Length()) - heading(0));
        delta += passes * (position(clip.Length()) - position(0));
    }
    return delta;
}

} // namespace

// Caches the rest orientation of the root's parent and the model's up axis seen from that space.
// The other root motion methods rely on both, so this must run first, with a skeleton set. A root
// without a parent uses the identity.
void Animator::BindRoot() {
    int root = skeleton_->RootBone();
    int parent = root >= 0 ? skeleton_->Parent(root) : -1;
    rootToModel_ = parent >= 0 ? glm::mat3(skeleton_->RestModelMatrix(parent)) : glm::mat3(1);
    rootUp_ = glm::normalize(glm::inverse(rootToModel_) * glm::vec3(0, 1, 0));
}

glm::vec3 Animator::RootDelta(const Playing& playing, float& yaw) const {
    const AnimatorController::State& state = controller_->states[playing.state];
    int first, second;
    float weight;
    MotionWeights(playing.state, first, second, weight);
    int root = skeleton_->RootBone();
    glm::vec3 delta = ClipDelta(*state.motions[first].clip, bindings_[playing.state][first], root, rootUp_,
                                state.loop, playing.previous, playing.normalized, yaw);
    // A negative second index means that one motion plays alone. Otherwise both cover the same
    // normalised interval and are mixed by the blend weight.
    if (second >= 0) {
        float otherYaw;
        glm::vec3 other = ClipDelta(*state.motions[second].clip, bindings_[playing.state][second], root,
                                    rootUp_, state.loop, playing.previous, playing.normalized, otherYaw);
        delta = glm::mix(delta, other, weight);
        yaw = glm::mix(yaw, otherYaw, weight);
    }
    return delta;
}

void Animator::ComputeRootMotion() {
    deltaPosition_ = glm::vec3(0);
    deltaRotation_ = glm::quat(1, 0, 0, 0);
    // Leaving here keeps the zero movement and identity turn set above, so nothing from an earlier
    // update lingers.
    if (!rootMotion || !skeleton_ || skeleton_->RootBone() < 0 || bindings_.empty()) {
        return;
    }
    float yaw;
    glm::vec3 delta = RootDelta(current_, yaw);
    if (fading_) {
        // 0.05 s into a 0.2 s fade gives 0.25, so a quarter of the movement comes from the next
        // state.
        float weight = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
        float nextYaw;
        glm::vec3 next = RootDelta(next_, nextYaw);
        delta = glm::mix(delta, next, weight);
        yaw = glm::mix(yaw, nextYaw, weight);
    }
    glm::vec3 model = rootToModel_ * delta;
    model.y = 0; // only the movement over the ground; the body's rise and fall stays in the pose
    // The 3x3 part drops the object's position, as a displacement must only be rotated and scaled.
    deltaPosition_ = glm::mat3(transform().LocalToWorld()) * model;
    deltaRotation_ = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
}

// The counterpart of ComputeRootMotion: it removes from the pose what that method reports.
// Sideways position returns to the rest pose in model space, while the height is kept.
void Animator::HoldRootInPlace() {
    int root = skeleton_->RootBone();
    if (!rootMotion || root < 0) {
        return;
    }
    BoneTransform& bone = pose_.bones[root];
    const BoneTransform& rest = skeleton_->RestPose().bones[root];
    glm::vec3 model = rootToModel_ * bone.translation;
    glm::vec3 restModel = rootToModel_ * rest.translation;
    model.x = restModel.x;
    model.z = restModel.z;
    bone.translation = glm::inverse(rootToModel_) * model;
    // Only the turn beyond the rest pose is undone: with the pose at 30 degrees and rest at 10, it
    // turns back by 20. Multiplying on the left applies this in the parent's space, where rootUp_
    // is expressed.
    float turn = TwistAngle(bone.rotation, rootUp_) - TwistAngle(rest.rotation, rootUp_);
    bone.rotation = glm::angleAxis(-turn, rootUp_) * bone.rotation;
}

} // namespace engine
