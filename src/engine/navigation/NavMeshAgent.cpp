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
/// Below this speed (m/s) an agent does not turn its Transform: standing agents keep their facing.
constexpr float TurnSpeed = 0.1f;

NavMesh::Impl& Nav() {
    return NavMesh::Get().impl();
}

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

dtCrowdAgentParams NavMesh::Impl::ParamsOf(const NavMeshAgent& agent) const {
    dtCrowdAgentParams params{};
    params.radius = std::min(agent.radius_, MaxAgentRadius);
    params.height = agent.height_;
    params.maxAcceleration = agent.acceleration_;
    params.maxSpeed = agent.speed_;
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.avoidance_) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    return params;
}

void NavMesh::Impl::Join(NavMeshAgent& agent) {
    if (!Ready() || agent.index_ >= 0 || agent.onLink_) {
        return;
    }
    glm::vec3 at = agent.transform().Position() - glm::vec3(0, agent.baseOffset, 0);
    dtCrowdAgentParams params = ParamsOf(agent);
    int index = crowd->addAgent(&at.x, &params);
    if (index < 0) {
        Log::Warning("navigation: no room in the crowd for '{}'", agent.gameObject().name);
        return;
    }
    if (crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd->removeAgent(index);
        Log::Warning("navigation: '{}' at ({:.1f}, {:.1f}, {:.1f}) is too far from the mesh",
                     agent.gameObject().name, at.x, at.y, at.z);
        return;
    }
    agent.index_ = index;
    if (agent.hasDestination_ && !agent.stopped_) {
        agent.SetDestination(agent.destination_);
    }
}

void NavMesh::Impl::Leave(NavMeshAgent& agent) {
    if (agent.index_ >= 0 && crowd != nullptr) {
        crowd->removeAgent(agent.index_);
    }
    agent.index_ = -1;
}

void NavMesh::Impl::EnterLink(NavMeshAgent& agent) {
    const dtCrowdAgent* crowdAgent = crowd->getAgent(agent.index_);
    glm::vec3 landing = ToVec(crowdAgent->corridor.getPos());
    glm::vec3 from = ToVec(crowdAgent->npos);
    // The crowd hands over only where the agent lands; the nearest link end names the link.
    float best = std::numeric_limits<float>::max();
    for (const OffMeshLink& link : links) {
        for (bool reversed : {false, true}) {
            if (reversed && !link.bidirectional) {
                continue;
            }
            glm::vec3 start = reversed ? link.end : link.start;
            glm::vec3 end = reversed ? link.start : link.end;
            float score = glm::distance(end, landing) + glm::distance(start, from);
            if (score < best) {
                best = score;
                agent.link_ = {true, start, end, link.userId};
            }
        }
    }
    Leave(agent);
    agent.onLink_ = true;
}

void NavMesh::Impl::AfterCrowdStep(NavMeshAgent& agent, float seconds) {
    agent.remainingFrame_ = -1; // the crowd moved it: measure afresh
    if (agent.index_ < 0) {
        return;
    }
    const dtCrowdAgent* crowdAgent = crowd->getAgent(agent.index_);
    if (crowdAgent->state == DT_CROWDAGENT_STATE_OFFMESH) {
        EnterLink(agent);
        return;
    }
    if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID) {
        agent.status_ = crowdAgent->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
        if (agent.stoppingDistance > 0 && !agent.arrived_ && !agent.stopped_ &&
            agent.RemainingDistance() <= agent.stoppingDistance) {
            const float zero[3] = {0, 0, 0};
            crowd->requestMoveVelocity(agent.index_, zero);
            agent.arrived_ = true;
        }
    } else if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.status_ = NavMeshPathStatus::Invalid;
    }
    Transform& transform = agent.transform();
    if (agent.updatePosition) {
        transform.SetPosition(ToVec(crowdAgent->npos) + glm::vec3(0, agent.baseOffset, 0));
    }
    glm::vec3 velocity = ToVec(crowdAgent->vel);
    velocity.y = 0;
    if (agent.updateRotation && glm::length(velocity) > TurnSpeed) {
        glm::quat facing = glm::quatLookAtLH(glm::normalize(velocity), glm::vec3(0, 1, 0));
        glm::quat now = transform.Rotation();
        float angle = glm::degrees(glm::angle(glm::inverse(now) * facing));
        float step = agent.angularSpeed * seconds;
        transform.SetRotation(angle <= step ? facing : glm::slerp(now, facing, step / angle));
    }
}

void NavMeshAgent::OnEnabled() {
    auto& nav = Nav();
    nav.Hook();
    nav.agents.push_back(this);
    nav.Join(*this);
}

// Also when destroyed without being disabled first (the whole world torn down).
NavMeshAgent::~NavMeshAgent() { OnDisabled(); }

void NavMeshAgent::OnDisabled() {
    auto& nav = Nav();
    nav.Leave(*this);
    onLink_ = false;
    link_ = {};
    std::erase(nav.agents, this);
}

namespace {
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
    agent->corridor.movePosition(&target.x, nav.query.get(), &nav.filter);
    dtVcopy(agent->npos, agent->corridor.getPos());
    remainingFrame_ = -1;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    auto& nav = Nav();
    float nearest[3];
    glm::vec3 ground = position - glm::vec3(0, baseOffset, 0);
    if (nav.Nearest(&ground.x, DestinationExtents, nearest) == 0) {
        return false;
    }
    nav.Leave(*this);
    onLink_ = false;
    link_ = {};
    transform().SetPosition(ToVec(nearest) + glm::vec3(0, baseOffset, 0));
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
    glm::vec3 keep = transform().Position();
    transform().SetPosition(link_.endPos + glm::vec3(0, baseOffset, 0));
    link_ = {};
    Nav().Join(*this);
    if (!updatePosition) {
        transform().SetPosition(keep); // the game's body stays where its jump put it
    }
}

} // namespace engine
