#pragma once

// Internal to the navigation folder: the only header that includes Recast and Detour.

#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>
#include <vector>

namespace engine {

/// The widest agent the crowd plans for, in metres; wider costs every agent's neighbour search.
constexpr float MaxAgentRadius = 2;

/// Polygon flags: what a query filter lets through.
enum NavPolyFlags : unsigned short { NavWalk = 1, NavJump = 2 };

struct DetourDeleter {
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

/// Tiles are kept in memory as they are: they are small and a copy is faster than compression.
struct PlainCompressor : dtTileCacheCompressor {
    int maxCompressedSize(int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                      int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                        int maxBufferSize, int* bufferSize) override;
};

/// Gives rebuilt tiles their flags and the off-mesh links that start in them.
struct LinkProcess : dtTileCacheMeshProcess {
    struct NavMesh::Impl* owner = nullptr;
    void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override;
};

struct NavMesh::Impl {
    NavMeshBuildSettings settings;
    std::vector<OffMeshLink> links;
    std::vector<float> linkVerts, linkRadii;
    std::vector<unsigned char> linkDirs, linkAreas;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned int> linkIds;

    PlainCompressor compressor;
    dtTileCacheAlloc allocator;
    LinkProcess process;
    std::unique_ptr<dtTileCache, DetourDeleter> tileCache;
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
    std::unique_ptr<dtCrowd, DetourDeleter> crowd;
    dtQueryFilter filter;

    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;

    bool hooked = false; // the step runs in the current World's Update phase

    bool Ready() const { return crowd != nullptr; }
    void Hook();
    /// Makes the crowd for a new mesh and puts the enabled agents and obstacles back on it.
    void StartCrowd();
    /// The nearest polygon within `halfExtents` of `position`, with the point on it; 0 when none.
    dtPolyRef Nearest(const float* position, const float* halfExtents, float* nearest) const;

    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void AfterCrowdStep(NavMeshAgent& agent, float seconds);
    void EnterLink(NavMeshAgent& agent);
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) const;

    void Carve(NavMeshObstacle& obstacle);
    void Uncarve(NavMeshObstacle& obstacle);
};

} // namespace engine
