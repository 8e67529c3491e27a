#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;

/// Plays an AnimatorController (see its header for the file format) on the bones under its object.
///
/// Each frame, in the animation phase after game logic has set the parameters: the playing states
/// advance by the frame's scaled time (real time in UnscaledTime mode) times `speed`; the clip events
/// crossed go to every component of the object through GameObject::SendEvent, each exactly once per
/// loop pass crossed and in order, however long the frame; then at most one transition starts; then
/// the pose is written into the bone objects' local transforms, so that whatever hangs on a bone
/// (hit boxes) follows. A handler may swap the controller, play a state or disable the animator:
/// the frame's remaining events are then dropped and the new state plays from the next frame.
///
/// Parameters are set by name or by StringToHash(name); a name the controller lacks is ignored, as
/// game code sets the same parameters on animators with different controllers.
///
/// Root motion: with `rootMotion`, the root bone's horizontal movement and turn about the vertical are
/// taken out of the pose and offered as DeltaPosition / DeltaRotation (world space, this frame). A move
/// handler then applies them as it sees fit; without one, `applyRootMotion` moves the object itself.
///
/// Disabling the animator frees the bones (a rag doll can take them); enabling it again restarts the
/// entry state, keeping the parameters but not the triggers.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1; ///< multiplies every state's rate
    bool rootMotion = false;
    bool applyRootMotion = false;

    /// A stable id of a parameter or state name (32-bit FNV-1a), for game code that hashes names once.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash = (hash ^ std::uint8_t(c)) * 16777619u;
        }
        return int(hash);
    }

    /// Restarts at the entry state. Parameters whose name and type the new controller shares keep their
    /// values. Safe from inside an event or state handler of this animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller resource `name`; when it cannot be loaded the reason is logged and the current
    /// controller stays.
    void SetController(std::string_view name);
    const AnimatorController* Controller() const { return controller_.get(); }
    /// The bones to drive; by default the skeleton of the controller's model.
    void SetSkeleton(std::shared_ptr<const Skeleton> skeleton);
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }
    /// Looks the bone objects up again on the next update: for bones added or renamed after the animator
    /// first ran (it binds lazily, so bones made in the same build are found anyway).
    void Rebind() { bound_ = false; }

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void SetFloat(int id, float value) { Write(id, value); }
    void SetInteger(int id, int value) { Write(id, float(value)); }
    void SetBool(int id, bool value) { Write(id, value ? 1.0f : 0.0f); }
    void SetTrigger(int id) { Write(id, 1); }
    void ResetTrigger(int id) { Write(id, 0); }
    /// 0 (false) for a name the controller lacks.
    float GetFloat(std::string_view name) const { return Read(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return int(Read(StringToHash(name))); }
    bool GetBool(std::string_view name) const { return Read(StringToHash(name)) != 0; }
    bool HasParameter(std::string_view name) const;

    /// Jumps to the state at once, at `normalizedTime` (0 the start, 1 the end of the first pass).
    /// An unknown state is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Fades into the state over `seconds`, starting it at `normalizedTime`.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    /// The playing state (the source while cross-fading); empty without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    /// Loop passes played plus the fraction of the current one: 2.25 is a quarter into the third pass.
    /// Non-looping states go on counting past 1 while they hold their last pose.
    float NormalizedTime() const { return float(current_.normalized); }
    bool IsInTransition() const { return fading_; }
    /// The state being faded into; empty when not cross-fading.
    std::string_view NextStateName() const;

    /// Called with the state's name whenever a state is entered (by a transition, Play or CrossFade,
    /// or the entry state when the animator starts), inside the animator's update; only while `owner`
    /// lives.
    void OnStateEntered(Component& owner, std::function<void(std::string_view state)> handler);
    /// Called each frame once the root motion is known, instead of `applyRootMotion`; only while
    /// `owner` lives. Pass an empty handler to remove it.
    void SetMoveHandler(Component& owner, std::function<void()> handler);
    /// This frame's root motion in world space: metres along the ground, and a turn about +Y.
    glm::vec3 DeltaPosition() const { return deltaPosition_; }
    glm::quat DeltaRotation() const { return deltaRotation_; }

    /// One update of `seconds` of animation time; the animation phase calls it with the frame's delta.
    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct Playing {
        int state = -1;
        double normalized = 0;
        double previous = 0; ///< normalised time before this frame's advance
    };
    struct Listener {
        Ref<Component> owner;
        std::function<void(std::string_view)> handler;
    };

    void Write(int id, float value);
    float Read(int id) const;
    int StateByName(std::string_view state) const;
    void Enter(int state, float normalizedTime, float fadeSeconds);
    void Restart();
    void Bind();
    float StateLength(int state) const;
    float StateRate(int state) const;
    void MotionWeights(int state, int& first, int& second, float& secondWeight) const;
    bool AdvanceState(Playing& playing, float seconds, std::uint64_t epoch);
    bool FireEvents(const Playing& playing, std::uint64_t epoch);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    bool TryTransition(const std::vector<AnimatorController::Transition>& transitions, bool any);
    bool AnnounceEntered(std::uint64_t epoch);
    void SamplePlaying(const Playing& playing, Pose& out);
    void WriteBones();
    void BindRoot();
    void ComputeRootMotion();
    glm::vec3 RootDelta(const Playing& playing, float& yaw) const;
    void HoldRootInPlace();

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<float> values_; ///< one a controller parameter
    /// Channel-to-bone maps, [state][motion].
    std::vector<std::vector<std::vector<int>>> bindings_;
    std::vector<Ref<Transform>> bones_;
    bool bound_ = false;

    Playing current_;
    Playing next_;
    bool fading_ = false;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    int enteredPending_ = -1;
    /// Grows whenever the machine is reset from outside the update, so that the update can tell that a
    /// handler has taken over.
    std::uint64_t epoch_ = 0;
    bool restartOnEnable_ = false;
    bool skeletonFromController_ = true;

    Pose pose_;
    Pose fadeTarget_;            ///< the destination's pose while cross-fading
    Pose motionScratch_;         ///< the second motion of a blend state
    std::vector<bool> animated_; ///< bones some clip of the controller moves: the only ones written
    /// The root bone's parent space: its rest rotation and scale in the model, and the model's up in it.
    glm::mat3 rootToModel_{1};
    glm::vec3 rootUp_{0, 1, 0};
    glm::vec3 deltaPosition_{0};
    glm::quat deltaRotation_{1, 0, 0, 0};

    std::vector<Listener> enteredListeners_;
    Listener moveHandler_;
    int phaseHandler_ = -1;
};

} // namespace engine
