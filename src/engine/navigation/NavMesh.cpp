#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshImpl.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

#include <cfloat>

namespace engine {

namespace {

/// Metres around a query point searched for the mesh (horizontal, vertical), for paths and links.
constexpr float PathExtents[3] = {2, 4, 2};
/// The most polygons a planned path may cross; longer plans come back partial.
constexpr int MaxPathPolys = 256;
/// Agents in one crowd; more are refused with a warning.
constexpr int MaxAgents = 128;

} // namespace

NavMesh& NavMesh::Get() {
    // Never destroyed: agents torn down at exit still leave safely.
    static NavMesh* instance = new NavMesh();
    return *instance;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {
    impl_->process.owner = impl_.get();
    impl_->filter.setIncludeFlags(NavWalk | NavJump);
    impl_->filter.setExcludeFlags(0);
}

void NavMesh::Impl::Hook() {
    // The handler dies with the World (World::Reset); its guard then marks it gone, so that the next
    // bake, agent or obstacle hooks the step into the new one.
    struct Guard {
        explicit Guard(bool* flag) : hooked(flag) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { *hooked = false; }
        bool* hooked;
    };
    if (hooked) {
        return;
    }
    // Made in place: a temporary Guard copied in would clear the flag at once, and every agent joining
    // afterwards would hook one more crowd update into each frame.
    auto guard = std::make_shared<Guard>(&hooked);
    hooked = true;
    World::Get().AddPhaseHandler(FramePhase::Update, [guard] { NavMesh::Get().Update(Time::Delta()); });
}

NavMesh::~NavMesh() = default;

bool NavMesh::IsBaked() const {
    return impl_->Ready();
}

void NavMesh::Clear() {
    Impl& nav = *impl_;
    for (NavMeshAgent* agent : nav.agents) {
        agent->index_ = -1;
        agent->onLink_ = false;
    }
    for (NavMeshObstacle* obstacle : nav.obstacles) {
        obstacle->ref_ = 0;
        obstacle->pending_ = true;
    }
    nav.crowd.reset();
    nav.query.reset();
    nav.tileCache.reset();
    nav.mesh.reset();
    nav.links.clear();
    nav.linkVerts.clear();
    nav.linkRadii.clear();
    nav.linkDirs.clear();
    nav.linkAreas.clear();
    nav.linkFlags.clear();
    nav.linkIds.clear();
}

void NavMesh::Impl::StartCrowd() {
    Hook();
    crowd.reset(dtAllocCrowd());
    crowd->init(MaxAgents, MaxAgentRadius, mesh.get());
    // Avoidance samples 5 directions over 2 rings, refined once: the cheapest setting that still steers
    // smoothly round a crowd. Each refinement level costs about as much again.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    *crowd->getEditableFilter(0) = filter;
    for (NavMeshAgent* agent : agents) {
        Join(*agent);
    }
    for (NavMeshObstacle* obstacle : obstacles) {
        Carve(*obstacle);
    }
}

dtPolyRef NavMesh::Impl::Nearest(const float* position, const float* halfExtents, float* nearest) const {
    dtPolyRef ref = 0;
    if (query == nullptr ||
        dtStatusFailed(query->findNearestPoly(position, halfExtents, &filter, &ref, nearest))) {
        return 0;
    }
    return ref;
}

bool NavMesh::SamplePosition(glm::vec3 position, NavMeshHit& hit, float maxDistance) const {
    hit = {};
    float extents[3] = {maxDistance, maxDistance, maxDistance};
    float nearest[3];
    if (impl_->Nearest(&position.x, extents, nearest) == 0) {
        return false;
    }
    glm::vec3 found(nearest[0], nearest[1], nearest[2]);
    float distance = glm::distance(found, position);
    if (distance > maxDistance) {
        return false;
    }
    hit = {found, {0, 1, 0}, distance, true};
    return true;
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const {
    path.Clear();
    const Impl& nav = *impl_;
    float start[3], end[3];
    dtPolyRef startRef = nav.Nearest(&from.x, PathExtents, start);
    dtPolyRef endRef = nav.Nearest(&to.x, PathExtents, end);
    if (startRef == 0 || endRef == 0) {
        return false;
    }
    dtPolyRef polys[MaxPathPolys];
    int count = 0;
    dtStatus status =
        nav.query->findPath(startRef, endRef, start, end, &nav.filter, polys, &count, MaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    if (partial) {
        nav.query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    }
    float corners[MaxPathPolys * 3];
    int cornerCount = 0;
    nav.query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount,
                                MaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    }
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

bool NavMesh::Raycast(glm::vec3 from, glm::vec3 to, NavMeshHit& hit) const {
    hit = {};
    const Impl& nav = *impl_;
    float start[3];
    dtPolyRef startRef = nav.Nearest(&from.x, PathExtents, start);
    if (startRef == 0) {
        hit = {from, {0, 0, 0}, 0, true};
        return true;
    }
    float t = 0;
    float normal[3] = {0, 0, 0};
    dtPolyRef polys[MaxPathPolys];
    int count = 0;
    nav.query->raycast(startRef, start, &to.x, &nav.filter, &t, normal, polys, &count, MaxPathPolys);
    if (t == FLT_MAX || t >= 1) {
        hit = {to, {0, 0, 0}, glm::distance(from, to), false};
        return false;
    }
    glm::vec3 stop = from + (to - from) * t;
    hit = {stop, {normal[0], normal[1], normal[2]}, glm::distance(from, stop), true};
    return true;
}

void NavMesh::Update(float seconds) {
    Impl& nav = *impl_;
    if (!nav.Ready() || seconds <= 0) {
        return;
    }
    for (NavMeshObstacle* obstacle : nav.obstacles) {
        glm::vec3 at = obstacle->transform().Position();
        if (obstacle->pending_ ||
            (obstacle->ref_ != 0 && glm::distance(at, obstacle->carvedAt_) > obstacle->moveThreshold)) {
            nav.Uncarve(*obstacle);
            nav.Carve(*obstacle);
        }
    }
    nav.tileCache->update(seconds, nav.mesh.get());
    nav.crowd->update(seconds, nullptr);
    for (NavMeshAgent* agent : nav.agents) {
        nav.AfterCrowdStep(*agent, seconds);
    }
}

void NavMesh::FlushObstacles() {
    Impl& nav = *impl_;
    if (!nav.Ready()) {
        return;
    }
    for (NavMeshObstacle* obstacle : nav.obstacles) {
        if (obstacle->pending_) {
            nav.Carve(*obstacle);
        }
    }
    bool upToDate = false;
    for (int guard = 0; !upToDate && guard < 100000; ++guard) {
        nav.tileCache->update(0, nav.mesh.get(), &upToDate);
    }
}

float NavMeshPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

} // namespace engine
