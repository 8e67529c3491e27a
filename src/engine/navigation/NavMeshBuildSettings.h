#pragma once

namespace engine {

/// How a navigation mesh is baked. Smaller cells follow the ground more closely and cost bake time
/// with the square of the cell count.
struct NavMeshBuildSettings {
    float cellSize = 0.25f;      ///< metres across a voxel; below 0.15 a 100 m square takes seconds
    float cellHeight = 0.1f;     ///< metres; the steps agents climb are measured in these
    float agentHeight = 1.8f;    ///< metres of headroom an agent needs
    float agentRadius = 0.4f;    ///< metres kept clear of walls; the mesh shrinks by this much
    float agentMaxClimb = 0.45f; ///< metres of step an agent walks up
    float agentMaxSlope = 45;    ///< degrees of the steepest walkable ground
    int tileSize = 48;           ///< cells along a tile; an obstacle rebuilds the tiles it touches
    int maxObstacles = 128;      ///< obstacles carved at once
};

} // namespace engine
