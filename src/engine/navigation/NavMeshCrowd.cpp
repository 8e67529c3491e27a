// The crowd's side of an agent: joining, leaving, the step's results and the hand-over at jump links.
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshImpl.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

/// Below this speed (m/s) an agent does not turn its Transform: standing agents keep their facing.
constexpr float TurnSpeed = 0.1f;

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// The ranges below grow with the clamped radius, so the limit holds for them too: an agent of
// radius 3 is entered as 2 and looks for neighbours within 24 m, one of 0.4 within 4.8 m.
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
    // separationWeight counts only while the separation flag is set, so without avoidance the
    // value above has no effect.
    if (agent.avoidance_) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    return params;
}

// An index_ of 0 or more means the agent holds a place in the crowd. One that is crossing a link
// must stay out until onLink_ is cleared, or the crowd would steer it while the game moves it.
void NavMesh::Impl::Join(NavMeshAgent& agent) {
    if (!Ready() || agent.index_ >= 0 || agent.onLink_) {
        return;
    }
    // The crowd works with points on the mesh, the Transform sits baseOffset above them;
    // AfterCrowdStep adds the same offset back.
    glm::vec3 at = agent.transform().Position() - glm::vec3(0, agent.baseOffset, 0);
    dtCrowdAgentParams params = ParamsOf(agent);
    int index = crowd->addAgent(&at.x, &params);
    if (index < 0) {
        Log::Warning("navigation: no room in the crowd for '{}'", agent.gameObject().name);
        return;
    }
    // Detour takes up a slot even when it finds no polygon near the position, so the slot is given
    // back here and index_ stays -1.
    if (crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd->removeAgent(index);
        Log::Warning("navigation: '{}' at ({:.1f}, {:.1f}, {:.1f}) is too far from the mesh",
                     agent.gameObject().name, at.x, at.y, at.z);
        return;
    }
    agent.index_ = index;
    // A destination kept from before the agent had its place is requested again; a stopped agent
    // stays where it is.
    if (agent.hasDestination_ && !agent.stopped_) {
        agent.SetDestination(agent.destination_);
    }
}

// Can be called twice or after the crowd is gone: index_ ends as -1 either way, which lets Join
// take the agent in again.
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
            // Both ends count, which also tells the direction. On a two-way link from x = 0 to x =
            // 4, an agent at 3.9 that lands at 0 scores 4 + 3.9 = 7.9 forwards and 0 + 0.1 = 0.1
            // reversed, so reversed wins.
            float score = glm::distance(end, landing) + glm::distance(start, from);
            if (score < best) {
                best = score;
                agent.link_ = {true, start, end, link.userId};
            }
        }
    }
    // Out of the crowd, or it would carry the agent over the link itself. This comes after the
    // reads above, which need the agent's slot.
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
        // A zero velocity request replaces the move target, so the agent brakes but keeps its
        // place in the crowd. The target is then no longer VALID, and status_ keeps its last
        // value. With a stoppingDistance of 0 this step never stops the agent.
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
    // Only the level part of the movement turns the agent, so it stays upright on slopes.
    velocity.y = 0;
    if (agent.updateRotation && glm::length(velocity) > TurnSpeed) {
        glm::quat facing = glm::quatLookAtLH(glm::normalize(velocity), glm::vec3(0, 1, 0));
        glm::quat now = transform.Rotation();
        float angle = glm::degrees(glm::angle(glm::inverse(now) * facing));
        float step = agent.angularSpeed * seconds;
        // With an angularSpeed of 120 and a step of 0.05 s the agent may turn 6 degrees: 90
        // degrees off, it slerps 6/90 of the way. The first case also keeps an angle of 0 out of
        // the division.
        transform.SetRotation(angle <= step ? facing : glm::slerp(now, facing, step / angle));
    }
}

} // namespace engine
