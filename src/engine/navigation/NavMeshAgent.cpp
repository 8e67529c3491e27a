/*
 * Ties a component to one slot of the shared Detour crowd, named by index_, which is -1 while the
 * agent is out of it. Setters store their value first and pass it on only when there is a slot;
 * getters read the slot's live state and fall back to a resting value without one. On an off-mesh
 * link the agent has no slot but onLink_ is set, and the stored destination waits there until
 * CompleteOffMeshLink joins the crowd again. Positions in the crowd lie on the mesh, so baseOffset
 * is added on the way out and taken off on the way in.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshImpl.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

/// Metres around a destination searched for the mesh (horizontal, vertical).
constexpr float DestinationExtents[3] = {2, 4, 2};

NavMesh::Impl& Nav() {
    return NavMesh::Get().impl();
}

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

void NavMeshAgent::OnEnabled() {
    auto& nav = Nav();
    nav.Hook();
    nav.agents.push_back(this);
    nav.Join(*this);
}

// Also when destroyed without being disabled first (the whole world torn down).
NavMeshAgent::~NavMeshAgent() {
    // After an ordinary disable this runs a second time, so each step of OnDisabled has to accept
    // an agent that has already left.
    OnDisabled();
}

// Drops the slot and any link crossing but keeps destination_ and hasDestination_.
void NavMeshAgent::OnDisabled() {
    auto& nav = Nav();
    nav.Leave(*this);
    onLink_ = false;
    link_ = {};
    std::erase(nav.agents, this);
}

namespace {
// Rebuilds the whole parameter set from the agent, so a setter must store its field before calling
// this.
void Reconfigure(const NavMeshAgent& agent, int index) {
    if (index >= 0) {
        auto& nav = Nav();
        dtCrowdAgentParams params = nav.ParamsOf(agent);
        nav.crowd->updateAgentParameters(index, &params);
    }
}
} // namespace

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    speed_ = std::max(metresPerSecond, 0.0f);
    Reconfigure(*this, index_);
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
    acceleration_ = std::max(metresPerSecondSquared, 0.0f);
    Reconfigure(*this, index_);
}

void NavMeshAgent::SetRadius(float metres) {
    radius_ = std::max(metres, 0.01f);
    Reconfigure(*this, index_);
}

void NavMeshAgent::SetHeight(float metres) {
    height_ = std::max(metres, 0.01f);
    Reconfigure(*this, index_);
}

void NavMeshAgent::SetAvoidance(bool on) {
    avoidance_ = on;
    Reconfigure(*this, index_);
}

bool NavMeshAgent::SetDestination(glm::vec3 destination) {
    // Stored before the mesh is checked, so the point is remembered even when this returns false.
    destination_ = destination;
    hasDestination_ = true;
    arrived_ = false;
    if (index_ < 0) {
        return onLink_; // walks on after the link
    }
    auto& nav = Nav();
    float nearest[3];
    dtPolyRef ref = nav.Nearest(&destination.x, DestinationExtents, nearest);
    if (ref == 0) {
        status_ = NavMeshPathStatus::Invalid;
        return false;
    }
    // While stopped, the point is only checked against the mesh; SetStopped(false) calls this
    // again and then the request goes out.
    if (!stopped_) {
        nav.crowd->requestMoveTarget(index_, ref, nearest);
    }
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    status_ = NavMeshPathStatus::Invalid;
    if (index_ >= 0) {
        Nav().crowd->resetMoveTarget(index_);
    }
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped == stopped_) {
        return;
    }
    stopped_ = stopped;
    if (index_ < 0) {
        return;
    }
    if (stopped) {
        const float zero[3] = {0, 0, 0};
        // A velocity request takes the place of the move target in the crowd, which is why
        // resuming has to ask for the destination anew.
        Nav().crowd->requestMoveVelocity(index_, zero);
    } else if (hasDestination_) {
        SetDestination(destination_);
    }
}

bool NavMeshAgent::PathPending() const {
    if (index_ < 0) {
        return false;
    }
    unsigned char state = Nav().crowd->getAgent(index_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const {
    return index_ >= 0 && Nav().crowd->getAgent(index_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) {
        return hasDestination_ && arrived_ ? glm::distance(NextPosition(), destination_)
                                           : std::numeric_limits<float>::infinity();
    }
    // Measured at most once a frame while the cache holds; SetNextPosition voids it by setting the
    // frame to -1.
    if (remainingFrame_ == Time::FrameCount()) {
        return remaining_;
    }
    // The crowd keeps only the next few corners; the whole distance needs the corridor's straight path.
    auto& nav = Nav();
    const dtCrowdAgent* agent = nav.crowd->getAgent(index_);
    constexpr int MaxCorners = 64;
    float corners[MaxCorners * 3];
    int count = 0;
    nav.query->findStraightPath(agent->npos, agent->corridor.getTarget(), agent->corridor.getPath(),
                                agent->corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                MaxCorners);
    // Corners at (0,0,0), (3,0,0) and (3,0,4) with the agent at the first give 0 + 3 + 4 = 7. A
    // path of more than 64 corners is measured only as far as the last one returned.
    float length = 0;
    glm::vec3 previous = ToVec(agent->npos);
    for (int i = 0; i < count; ++i) {
        glm::vec3 corner = ToVec(&corners[i * 3]);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    remaining_ = length;
    remainingFrame_ = Time::FrameCount();
    return length;
}

glm::vec3 NavMeshAgent::DesiredVelocity() const {
    return index_ >= 0 ? ToVec(Nav().crowd->getAgent(index_)->nvel) : glm::vec3(0);
}

glm::vec3 NavMeshAgent::Velocity() const {
    return index_ >= 0 ? ToVec(Nav().crowd->getAgent(index_)->vel) : glm::vec3(0);
}

glm::vec3 NavMeshAgent::NextPosition() const {
    if (index_ < 0) {
        return onLink_ ? link_.startPos + glm::vec3(0, baseOffset, 0) : transform().Position();
    }
    return ToVec(Nav().crowd->getAgent(index_)->npos) + glm::vec3(0, baseOffset, 0);
}

void NavMeshAgent::SetNextPosition(glm::vec3 position) {
    if (index_ < 0) {
        return;
    }
    auto& nav = Nav();
    dtCrowdAgent* agent = nav.crowd->getEditableAgent(index_);
    glm::vec3 target = position - glm::vec3(0, baseOffset, 0);
    // The corridor slides along the surface and stops at its edges, so the result can fall short
    // of the target. Copying it back into npos keeps the simulated position and the corridor in
    // agreement.
    agent->corridor.movePosition(&target.x, nav.query.get(), &nav.filter);
    dtVcopy(agent->npos, agent->corridor.getPos());
    remainingFrame_ = -1;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    auto& nav = Nav();
    float nearest[3];
    glm::vec3 ground = position - glm::vec3(0, baseOffset, 0);
    // Checked before anything is touched, so a failed warp leaves the slot, the link and the
    // Transform as they were.
    if (nav.Nearest(&ground.x, DestinationExtents, nearest) == 0) {
        return false;
    }
    nav.Leave(*this);
    onLink_ = false;
    link_ = {};
    transform().SetPosition(ToVec(nearest) + glm::vec3(0, baseOffset, 0));
    // A disabled agent is moved but stays out of the crowd.
    if (IsActiveAndEnabled()) {
        nav.Join(*this);
    }
    return index_ >= 0;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!onLink_) {
        return;
    }
    onLink_ = false;
    // Join is given no position, so the Transform stands at the link's end during the call and is
    // put back afterwards if the game moves the body.
    glm::vec3 keep = transform().Position();
    transform().SetPosition(link_.endPos + glm::vec3(0, baseOffset, 0));
    link_ = {};
    Nav().Join(*this);
    if (!updatePosition) {
        transform().SetPosition(keep); // the game's body stays where its jump put it
    }
}

} // namespace engine
