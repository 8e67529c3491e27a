#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSource.h"

#include <memory>

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

/// The navigation mesh of the loaded scene, its agents' crowd and its carved obstacles. Baked at run
/// time from a NavMeshSource; agents and obstacles join it when they are enabled. It steps in
/// FramePhase::Update, after OnUpdate (where the game sets destinations) and before the animators,
/// which read each agent's desiredVelocity in FramePhase::Animation.
class NavMesh {
public:
    static NavMesh& Get();

    /// Replaces the mesh. Returns false, with the reason logged, when nothing walkable came out.
    bool Bake(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});
    void Clear();
    bool IsBaked() const;

    /// The nearest point of the mesh within `maxDistance` metres.
    bool SamplePosition(glm::vec3 position, NavMeshHit& hit, float maxDistance) const;
    /// Plans from `from` to `to`. True for a complete or partial path; `path.status` says which.
    bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const;
    /// Walks a straight line over the mesh: true, with the stopping point, when an edge blocks it.
    bool Raycast(glm::vec3 from, glm::vec3 to, NavMeshHit& hit) const;

    /// One step: obstacle changes, then the crowd. The frame loop calls it with Time::Delta().
    void Update(float seconds);
    /// Carves every pending obstacle change now (scene loads, tests) instead of a few tiles a frame.
    void FlushObstacles();

    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    NavMesh();
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
