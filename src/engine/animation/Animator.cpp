/*
 * Runs a controller's state machine and turns its result into bone transforms. While the component
 * is enabled, the world's animation phase calls Advance, which moves the playing states on, fires
 * events, tries transitions, then blends and writes the pose. Enter only records the new state as
 * pending; AnnounceEntered tells the listeners from inside an update. Play, CrossFade, Restart and
 * disabling bump epoch_, and the steps that call handlers compare it with the number the update
 * began with, returning false to end that update. Bone lookups wait for the first update after
 * bound_ is cleared.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTime.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cmath>

namespace engine {

namespace {

using Controller = AnimatorController;
using namespace animator_time;

/// The most loop passes whose events one update fires. Only a clip far shorter than a frame reaches
/// it; it bounds the work such a clip could make.
constexpr double MaxPassesPerUpdate = 64;

} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Built in the new controller's parameter order while controller_ and values_ still describe
    // the old one; both are replaced only after the loop.
    std::vector<float> values;
    if (controller) {
        for (const auto& parameter : controller->parameters) {
            int old = controller_ ? controller_->FindParameter(parameter.id) : -1;
            bool keep = old >= 0 && controller_->parameters[old].type == parameter.type &&
                        parameter.type != Controller::ParameterType::Trigger;
            values.push_back(keep ? values_[old] : parameter.defaultValue);
        }
        // A skeleton given through SetSkeleton clears this flag and so survives later controller
        // changes.
        if (skeletonFromController_ && !controller->modelName.empty()) {
            skeleton_ = Skeleton::Load(controller->modelName);
        }
    }
    controller_ = std::move(controller);
    values_ = std::move(values);
    bound_ = false;
    // Comes after the new values are in place, since Enter may read the cycle offset from them.
    Restart();
}

void Animator::SetController(std::string_view name) {
    auto controller = Resources::Load<AnimatorController>(name);
    if (controller) {
        SetController(std::move(controller));
    }
}

void Animator::SetSkeleton(std::shared_ptr<const Skeleton> skeleton) {
    skeleton_ = std::move(skeleton);
    skeletonFromController_ = false;
    bound_ = false;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(StringToHash(name)) >= 0;
}

// All parameter types share the float store, so integers are exact only up to 16777216 in size.
void Animator::Write(int id, float value) {
    int index = controller_ ? controller_->FindParameter(id) : -1;
    if (index >= 0) {
        values_[index] = value;
    }
}

float Animator::Read(int id) const {
    int index = controller_ ? controller_->FindParameter(id) : -1;
    return index >= 0 ? values_[index] : 0.0f;
}

int Animator::StateByName(std::string_view state) const {
    int index = controller_ ? controller_->FindState(StringToHash(state)) : -1;
    if (index < 0) {
        Log::Warning("animator on '{}': no state named '{}'", gameObject().name, state);
    }
    return index;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int index = StateByName(state);
    if (index >= 0) {
        // Tells an update in progress, if a handler made this call, to stop before it works on the
        // replaced state.
        ++epoch_;
        fading_ = false;
        Enter(index, normalizedTime, 0);
    }
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    int index = StateByName(state);
    if (index >= 0) {
        ++epoch_;
        // With no state playing, or a fade of 0 seconds, Enter jumps instead of fading.
        Enter(index, normalizedTime, seconds);
    }
}

std::string_view Animator::CurrentStateName() const {
    return controller_ && current_.state >= 0 ? std::string_view(controller_->states[current_.state].name)
                                              : std::string_view();
}

std::string_view Animator::NextStateName() const {
    return controller_ && fading_ ? std::string_view(controller_->states[next_.state].name)
                                  : std::string_view();
}

void Animator::OnStateEntered(Component& owner, std::function<void(std::string_view)> handler) {
    // Entries whose owner is gone are dropped here, when the list is about to grow.
    std::erase_if(enteredListeners_, [](const Listener& listener) { return !listener.owner; });
    enteredListeners_.push_back({Ref<Component>(owner), std::move(handler)});
}

void Animator::SetMoveHandler(Component& owner, std::function<void()> handler) {
    // The wrapper lets the move handler reuse Listener. An empty handler must stay empty rather
    // than be wrapped, because Advance tests it to choose between the handler and applyRootMotion.
    moveHandler_ = {Ref<Component>(owner), handler ? [handler](std::string_view) { handler(); }
                                                   : std::function<void(std::string_view)>()};
}

void Animator::Enter(int state, float normalizedTime, float fadeSeconds) {
    const Controller::State& data = controller_->states[state];
    float cycle = data.cycleOffsetParameter >= 0 ? values_[data.cycleOffsetParameter] : data.cycleOffset;
    // The event window opens at the entry time: a state entered at 0.4 does not fire its event at
    // 0.2 until a loop brings it round again.
    Playing entered{state, double(normalizedTime + cycle), double(normalizedTime + cycle)};
    if (fadeSeconds > 0 && current_.state >= 0) {
        // Interrupting a cross-fade continues from whichever side shows more.
        if (fading_ && fadeElapsed_ > fadeDuration_ / 2) {
            // With a 0.3 s fade interrupted after 0.2 s, more than half has passed and the old
            // destination becomes the source. After 0.1 s current_ stays the source and the old
            // destination is dropped.
            current_ = next_;
        }
        next_ = entered;
        fading_ = true;
        fadeElapsed_ = 0;
        fadeDuration_ = fadeSeconds;
    } else {
        current_ = entered;
        fading_ = false;
    }
    // There is one slot, so a second entry before the announcement replaces the first.
    enteredPending_ = state;
}

void Animator::Restart() {
    ++epoch_;
    fading_ = false;
    // With state -1 Enter has no source to fade from, and without a controller Advance returns at
    // once.
    current_ = {};
    // Clears the last frame's motion, so that a reader does not apply it again after the restart.
    deltaPosition_ = glm::vec3(0);
    deltaRotation_ = glm::quat(1, 0, 0, 0);
    if (!controller_) {
        return;
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (controller_->parameters[i].type == Controller::ParameterType::Trigger) {
            values_[i] = 0;
        }
    }
    Enter(controller_->entry, 0, 0);
}

void Animator::OnEnabled() {
    // Set only by OnDisabled, so the first enabling keeps a state already chosen by SetController
    // or Play.
    if (restartOnEnable_) {
        restartOnEnable_ = false;
        Restart();
    }
    phaseHandler_ = World::Get().AddPhaseHandler(FramePhase::Animation, [this] {
        // The mode is read each frame, so a change takes effect without enabling again.
        Advance(updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    });
}

void Animator::OnDisabled() {
    World::Get().RemovePhaseHandler(phaseHandler_);
    // -1 tells OnDestroyed that the handler is already removed.
    phaseHandler_ = -1;
    ++epoch_;
    restartOnEnable_ = true;
}

void Animator::OnDestroyed() {
    if (phaseHandler_ >= 0) {
        World::Get().RemovePhaseHandler(phaseHandler_);
        phaseHandler_ = -1;
    }
}

void Animator::Bind() {
    // Set before the early return, so that an animator without a skeleton does not try to bind
    // every frame; SetController, SetSkeleton and Rebind clear it.
    bound_ = true;
    bindings_.clear();
    bones_.clear();
    if (!controller_ || !skeleton_) {
        return;
    }
    animated_.assign(skeleton_->BoneCount(), false);
    for (const auto& state : controller_->states) {
        auto& perMotion = bindings_.emplace_back();
        for (const auto& motion : state.motions) {
            perMotion.push_back(motion.clip->Bind(*skeleton_));
            for (int bone : perMotion.back()) {
                if (bone >= 0) {
                    animated_[bone] = true;
                }
            }
        }
    }
    std::vector<Transform*> found = skeleton_->FindBones(transform());
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Bones that no clip drives get a null entry instead of being left out, which keeps index
        // i the same in bones_ and in the pose.
        bones_.emplace_back(animated_[i] ? found[i] : nullptr);
    }
    // Gives all three poses the skeleton's bone count before anything samples into them.
    pose_ = fadeTarget_ = motionScratch_ = skeleton_->RestPose();
    BindRoot();
}

// Picks the motions on either side of the blend parameter; the `at` values must ascend. With
// motions at 0, 1 and 2, a value of 1.25 gives first 1, second 2 and weight 0.25. A value below
// the first, exactly on one, or past the last yields a single motion and second -1.
void Animator::MotionWeights(int state, int& first, int& second, float& secondWeight) const {
    const Controller::State& data = controller_->states[state];
    first = 0;
    second = -1;
    secondWeight = 0;
    if (data.blendParameter < 0 || data.motions.size() < 2) {
        return;
    }
    float value = values_[data.blendParameter];
    int last = int(data.motions.size()) - 1;
    while (first < last && value >= data.motions[first + 1].at) {
        ++first;
    }
    // The strict comparison, together with the loop's exit, also makes the divisor below positive.
    if (first < last && value > data.motions[first].at) {
        second = first + 1;
        secondWeight = (value - data.motions[first].at) / (data.motions[second].at - data.motions[first].at);
    }
}

float Animator::StateLength(int state) const {
    int first, second;
    float weight;
    MotionWeights(state, first, second, weight);
    const auto& motions = controller_->states[state].motions;
    float length = motions[first].clip->Length();
    // A blend's length is mixed like its pose: clips of 1 s and 2 s at weight 0.25 last 1.25 s.
    // Both are sampled at one normalised time and so stay in step.
    return second < 0 ? length : glm::mix(length, motions[second].clip->Length(), weight);
}

float Animator::StateRate(int state) const {
    const Controller::State& data = controller_->states[state];
    float rate = data.speed * (data.speedParameter >= 0 ? values_[data.speedParameter] : 1.0f);
    // States never run backwards; FireEvents relies on time only growing.
    return std::max(rate, 0.0f);
}

bool Animator::AdvanceState(Playing& playing, float seconds, std::uint64_t epoch) {
    playing.previous = playing.normalized;
    // At rate 1, half a second of a 2 s state adds 0.25.
    playing.normalized += double(seconds) * StateRate(playing.state) / StateLength(playing.state);
    return FireEvents(playing, epoch);
}

bool Animator::FireEvents(const Playing& playing, std::uint64_t epoch) {
    // The controller (and with it the clip and its event names) stays alive through Advance's own
    // reference even if a handler swaps it.
    const Controller::State& state = controller_->states[playing.state];
    int first, second;
    float weight;
    MotionWeights(playing.state, first, second, weight);
    // Only the heavier motion of a blend fires events, so that two walks mixed together do not
    // double each footstep; an even split goes to the first.
    const AnimationClip& clip = *state.motions[second >= 0 && weight > 0.5f ? second : first].clip;
    double to = playing.normalized;
    // A jump of 100 passes fires the events of the last 64 only.
    double from = std::max(playing.previous, to - MaxPassesPerUpdate);
    if (clip.Events().empty() || to <= from) {
        return true;
    }
    // Event k of pass p lies at p + time/length; with a half-open window [from, to) each is crossed
    // once. A clip that does not loop has pass 0 only.
    double lastPass = state.loop ? std::floor(to) : 0;
    // Starts one pass early because an event at the very end of a clip lies on the next pass's
    // boundary. For a window from 1.0 to 1.2, the end event of pass 0 is at 1.0 and would be
    // missed by starting at pass 1.
    for (double pass = std::max(std::floor(from) - 1, 0.0); pass <= lastPass; ++pass) {
        for (const ClipEventData& event : clip.Events()) {
            double at = pass + std::clamp(double(event.time / clip.Length()), 0.0, 1.0);
            if (at < from || at >= to) {
                continue;
            }
            gameObject().SendEvent(event.name, event.argument);
            // The handler may have replaced the state that `playing` refers to, so nothing more is
            // read from it.
            if (epoch != epoch_) {
                return false;
            }
        }
    }
    return true;
}

bool Animator::ConditionsHold(const Controller::Transition& transition) const {
    // All conditions must hold; a transition without any passes.
    for (const auto& condition : transition.conditions) {
        float value = values_[condition.parameter];
        bool holds = false;
        switch (condition.op) {
        case Controller::Op::If:
            holds = value != 0;
            break;
        case Controller::Op::IfNot:
            holds = value == 0;
            break;
        case Controller::Op::Greater:
            holds = value > condition.threshold;
            break;
        case Controller::Op::Less:
            holds = value < condition.threshold;
            break;
        case Controller::Op::Equals:
            holds = value == condition.threshold;
            break;
        case Controller::Op::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::TryTransition(const std::vector<Controller::Transition>& transitions, bool any) {
    const Playing& playing = current_;
    bool loop = controller_->states[playing.state].loop;
    for (const auto& transition : transitions) {
        // During a fade the destination counts as the playing state. Otherwise an any-state
        // transition whose condition stays true would enter it again every frame.
        int playingNow = fading_ ? next_.state : current_.state;
        if (any && transition.destination == playingNow && !transition.toSelf) {
            continue;
        }
        if (transition.hasExitTime) {
            // Exit time is measured on current_, the source during a fade. The floor test catches
            // an exit that a frame steps over: with exit 0.8, going from 0.75 to 1.1 takes
            // floor(-0.05) = -1 to floor(0.3) = 0, so the exit counts although the new pass has
            // only begun.
            double exit = transition.exitTime;
            // Below 1 on a loop the exit comes round every pass; otherwise it is one moment.
            bool reached = loop && exit < 1 ? Fraction(playing.normalized) >= exit ||
                                                  std::floor(playing.normalized - exit) >
                                                      std::floor(playing.previous - exit)
                                            : playing.normalized >= exit;
            if (!reached) {
                continue;
            }
        }
        if (!ConditionsHold(transition)) {
            continue;
        }
        // Triggers are used up only by the transition that is taken; one whose exit time or
        // conditions fail leaves them set for a later transition or frame.
        for (const auto& condition : transition.conditions) {
            if (controller_->parameters[condition.parameter].type == Controller::ParameterType::Trigger) {
                values_[condition.parameter] = 0;
            }
        }
        Enter(transition.destination, transition.offset, transition.duration);
        // The first match wins, so the order of the list is its priority.
        return true;
    }
    return false;
}

bool Animator::AnnounceEntered(std::uint64_t epoch) {
    if (enteredPending_ < 0) {
        return true;
    }
    // Keeps `name` valid if a handler swaps the controller.
    auto controller = controller_;
    const std::string& name = controller->states[enteredPending_].name;
    // Cleared before the calls, so that a state entered by a handler stays pending for the next
    // announcement.
    enteredPending_ = -1;
    // Listeners added during the calls wait for the next entry.
    std::size_t count = enteredListeners_.size();
    for (std::size_t i = 0; i < count && i < enteredListeners_.size(); ++i) {
        if (Component* owner = enteredListeners_[i].owner.Get()) {
            auto handler = enteredListeners_[i].handler; // the list may grow inside the call
            World::Guard(*owner, "OnStateEntered", [&] { handler(name); });
            if (epoch != epoch_) {
                return false;
            }
        }
    }
    return true;
}

void Animator::SamplePlaying(const Playing& playing, Pose& out) {
    const Controller::State& state = controller_->states[playing.state];
    const auto& rest = skeleton_->RestPose().bones;
    // Starting from the rest pose returns bones this clip does not move to rest, instead of
    // leaving them as another state posed them.
    out.bones.assign(rest.begin(), rest.end());
    int first, second;
    float weight;
    MotionWeights(playing.state, first, second, weight);
    const AnimationClip& a = *state.motions[first].clip;
    a.Sample(ClipTime(a, state.loop, playing.normalized), bindings_[playing.state][first], out);
    if (second >= 0) {
        const AnimationClip& b = *state.motions[second].clip;
        // The second motion needs the same start, or bones it lacks would blend towards stale
        // values.
        motionScratch_.bones.assign(rest.begin(), rest.end());
        b.Sample(ClipTime(b, state.loop, playing.normalized), bindings_[playing.state][second],
                 motionScratch_);
        Pose::Blend(out, motionScratch_, weight, out);
    }
}

void Animator::Advance(float seconds) {
    if (!controller_ || current_.state < 0) {
        return;
    }
    auto controller = controller_; // kept alive while handlers may swap it
    std::uint64_t epoch = epoch_;
    if (!bound_) {
        Bind();
    }
    // Announces a state entered since the last update, such as the entry state or one chosen by
    // Play, before its time advances.
    if (!AnnounceEntered(epoch)) {
        return;
    }
    float step = std::max(seconds * speed, 0.0f);
    // Both sides of a fade keep playing, the source first; if one of its events resets the
    // machine, the destination is not advanced.
    if (!AdvanceState(current_, step, epoch) || (fading_ && !AdvanceState(next_, step, epoch))) {
        return;
    }
    // Runs before a finished fade overwrites current_, while both states that were just advanced
    // are still there.
    ComputeRootMotion();
    // The step is added only while fading. Clearing the flag at the full duration keeps the blend
    // weight below 1.
    if (fading_ && (fadeElapsed_ += step) >= fadeDuration_) {
        current_ = next_;
        fading_ = false;
    }
    // Any-state transitions go first and may interrupt a fade; a state's own wait until the fade
    // is over.
    if (!TryTransition(controller->anyState, true) && !fading_) {
        TryTransition(controller->states[current_.state].transitions, false);
    }
    // A transition taken above is announced in the same frame. Without a skeleton the update ends
    // here, so states, events and transitions still run but no pose is written.
    if (!AnnounceEntered(epoch) || !skeleton_) {
        return;
    }
    SamplePlaying(current_, pose_);
    if (fading_) {
        SamplePlaying(next_, fadeTarget_);
        // A quarter of the way through, 0.1 s of 0.4 s, the destination weighs 0.25. A fade begun
        // this frame weighs 0, so the source still shows alone.
        Pose::Blend(pose_, fadeTarget_, fadeElapsed_ / fadeDuration_, pose_);
    }
    HoldRootInPlace();
    WriteBones();
    if (Component* owner = moveHandler_.owner.Get(); owner != nullptr && moveHandler_.handler) {
        World::Guard(*owner, "OnAnimatorMove", [this] { moveHandler_.handler({}); });
    } else if (rootMotion && applyRootMotion) {
        // The turn multiplies from the left because it is given in world space.
        transform().SetPositionAndRotation(transform().Position() + deltaPosition_,
                                           deltaRotation_ * transform().Rotation());
    }
}

void Animator::WriteBones() {
    for (std::size_t i = 0; i < bones_.size() && i < pose_.bones.size(); ++i) {
        Transform* bone = bones_[i].Get();
        // Bind leaves null for bones no clip moves, so other code can pose them.
        if (bone == nullptr) {
            continue;
        }
        const BoneTransform& target = pose_.bones[i];
        // Unchanged bones are left alone, so that nothing downstream sees them move.
        if (bone->LocalPosition() != target.translation || bone->LocalRotation() != target.rotation) {
            bone->SetLocalPositionAndRotation(target.translation, target.rotation);
        }
        if (bone->LocalScale() != target.scale) {
            bone->SetLocalScale(target.scale);
        }
    }
}

} // namespace engine
