// Baking: voxelises the source triangles tile by tile into the tile cache, whose layers are then
// turned into navigation-mesh tiles (and rebuilt from there when obstacles come and go).
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshImpl.h"

#include <Recast.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

/// Layers a tile may hold where walkable floors lie above each other (bridges, roofs).
constexpr int LayersPerTile = 4;

// Lets unique_ptr release Recast's objects through their own free functions, also on the early
// returns of BuildTileLayers.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

/// The source split into per-tile triangle lists, so that each tile rasterises only what touches it.
struct TileBuckets {
    // Tile (x, z) is at z * width + x. A triangle near a tile edge is listed in several tiles.
    std::vector<std::vector<int>> triangles;
    int width = 0;
};

// Working state of a single bake, holding references to the caller's source and the mesh's Impl.
// Configure must run first, as it sets the config and tile counts the rest depend on; InitDetour
// must come before BuildTileLayers, which adds to the tile cache, and Bucket before it too, as it
// reads the triangle lists.
struct Baker {
    const NavMeshSource& source;
    NavMesh::Impl& nav;
    rcConfig config{};
    rcContext context{false};
    std::vector<float> vertices;
    std::vector<int> indices;
    TileBuckets buckets;
    int tilesX = 0, tilesZ = 0;

    bool Configure();
    void Bucket();
    bool InitDetour();
    int BuildTileLayers(int tx, int tz);
};

// Turns settings in metres into Recast's cell units and counts the tiles covering the source's
// bounds. Returns false when the bounds span no whole grid in x or z.
bool Baker::Configure() {
    const NavMeshBuildSettings& s = nav.settings;
    for (glm::vec3 v : source.vertices) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
    indices.assign(source.indices.begin(), source.indices.end());
    rcCalcBounds(vertices.data(), static_cast<int>(source.vertices.size()), config.bmin, config.bmax);
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding never grants the agent more
    // than it can do. With cells of 0.3 m, a height of 2 becomes 7 cells, a climb of 0.5 becomes 1
    // and a radius of 0.5 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = s.tileSize;
    // Each tile is voxelised with a margin, so that erosion and the span filters see the ground
    // beyond its edge and neighbouring tiles agree there. A radius of 2 cells gives a border of 5,
    // and a tile of 48 cells is then built 58 wide.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    config.detailSampleDist = s.cellSize * 6;
    config.detailSampleMaxError = s.cellHeight;
    int gridW = 0, gridH = 0;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &gridW, &gridH);
    // Rounds up so that a partly filled last tile counts: 100 cells in tiles of 48 give (100 + 47)
    // / 48 = 3.
    tilesX = (gridW + config.tileSize - 1) / config.tileSize;
    tilesZ = (gridH + config.tileSize - 1) / config.tileSize;
    return tilesX > 0 && tilesZ > 0;
}

// Lists each triangle under the tiles its bounding box touches once widened by the border. With
// tiles of 10 m and a border of 1 m, a triangle from x = 8.5 to 9.5 reaches from 7.5 to 10.5 and
// lands in tiles 0 and 1. Without the widening, tile 1 would miss ground that its margin needs.
void Baker::Bucket() {
    buckets.width = tilesX;
    buckets.triangles.assign(static_cast<std::size_t>(tilesX * tilesZ), {});
    float tileWorld = config.tileSize * config.cs;
    float border = config.borderSize * config.cs;
    auto cell = [&](float v, float origin, int count) {
        // The clamp keeps a widened box from indexing outside the grid, for instance at tile -1
        // left of the origin.
        return std::clamp(static_cast<int>(std::floor((v - origin) / tileWorld)), 0, count - 1);
    };
    for (std::size_t t = 0; t < source.TriangleCount(); ++t) {
        // Starts inside out, so the first corner replaces both bounds.
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (int k = 0; k < 3; ++k) {
            glm::vec3 v = source.vertices[source.indices[t * 3 + k]];
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        for (int z = cell(lo.z - border, config.bmin[2], tilesZ);
             z <= cell(hi.z + border, config.bmin[2], tilesZ); ++z) {
            for (int x = cell(lo.x - border, config.bmin[0], tilesX);
                 x <= cell(hi.x + border, config.bmin[0], tilesX); ++x) {
                buckets.triangles[static_cast<std::size_t>(z * tilesX + x)].push_back(static_cast<int>(t));
            }
        }
    }
}

// Allocates and initialises the tile cache, the mesh and the query, all on the same origin and
// tile size. On false, some of them may already be set; Bake calls Clear for that.
bool Baker::InitDetour() {
    const NavMeshBuildSettings& s = nav.settings;
    dtTileCacheParams cacheParams{};
    rcVcopy(cacheParams.orig, config.bmin);
    cacheParams.cs = config.cs;
    cacheParams.ch = config.ch;
    // Tile size here is in cells and without the border, while the agent's sizes below are in
    // metres, unlike in rcConfig.
    cacheParams.width = config.tileSize;
    cacheParams.height = config.tileSize;
    cacheParams.walkableHeight = s.agentHeight;
    cacheParams.walkableRadius = s.agentRadius;
    cacheParams.walkableClimb = s.agentMaxClimb;
    cacheParams.maxSimplificationError = config.maxSimplificationError;
    // Must allow for as many layers as BuildTileLayers may add to each tile.
    cacheParams.maxTiles = tilesX * tilesZ * LayersPerTile;
    cacheParams.maxObstacles = s.maxObstacles;
    nav.tileCache.reset(dtAllocTileCache());
    if (!nav.tileCache ||
        dtStatusFailed(nav.tileCache->init(&cacheParams, &nav.allocator, &nav.compressor, &nav.process))) {
        return false;
    }
    // Tile and polygon numbers share 22 bits of a polygon reference, so more tiles mean fewer
    // polygons in each. A 3 by 3 grid asks for 36 tiles, rounded up to 64: 6 bits for tiles,
    // leaving 16 bits or 65536 polygons per tile. The cap of 14 keeps at least 8 bits, 256
    // polygons.
    int tileBits =
        std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(cacheParams.maxTiles)))), 14);
    dtNavMeshParams meshParams{};
    rcVcopy(meshParams.orig, config.bmin);
    meshParams.tileWidth = config.tileSize * config.cs;
    meshParams.tileHeight = config.tileSize * config.cs;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);
    nav.mesh.reset(dtAllocNavMesh());
    nav.query.reset(dtAllocNavMeshQuery());
    // The order counts: the query is initialised on a mesh that has already been set up.
    return nav.mesh && nav.query && !dtStatusFailed(nav.mesh->init(&meshParams)) &&
           !dtStatusFailed(nav.query->init(nav.mesh.get(), 4096));
}

// Voxelises one tile, filters and erodes the result, splits it into layers and hands these to the
// tile cache. Returns how many layers were added, 0 for a tile without triangles and -1 when a
// step fails.
int Baker::BuildTileLayers(int tx, int tz) {
    const auto& tris = buckets.triangles[static_cast<std::size_t>(tz * tilesX + tx)];
    if (tris.empty()) {
        return 0;
    }
    rcConfig tile = config;
    float tileWorld = config.tileSize * config.cs;
    float border = config.borderSize * config.cs;
    // Only x and z are narrowed to the tile and its margin; the height range stays that of the
    // whole source, so floors at every level are kept.
    tile.bmin[0] = config.bmin[0] + tx * tileWorld - border;
    tile.bmin[2] = config.bmin[2] + tz * tileWorld - border;
    tile.bmax[0] = config.bmin[0] + (tx + 1) * tileWorld + border;
    tile.bmax[2] = config.bmin[2] + (tz + 1) * tileWorld + border;

    std::unique_ptr<rcHeightfield, RecastDeleter> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, tile.width, tile.height, tile.bmin, tile.bmax, tile.cs,
                             tile.ch)) {
        return -1;
    }
    std::vector<int> local;
    std::vector<unsigned char> areas;
    for (int t : tris) {
        local.insert(local.end(), {indices[t * 3], indices[t * 3 + 1], indices[t * 3 + 2]});
        // Area 0 is not walkable, yet the triangle is still rasterised, so walls and props block
        // the space they fill. Only triangles flagged walkable go through the slope test, one at a
        // time because the flag is per triangle.
        areas.push_back(0);
        if (source.walkable[static_cast<std::size_t>(t)]) {
            rcMarkWalkableTriangles(&context, tile.walkableSlopeAngle, vertices.data(),
                                    static_cast<int>(source.vertices.size()), &local[local.size() - 3], 1,
                                    &areas.back());
        }
    }
    if (!rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(source.vertices.size()),
                              local.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                              tile.walkableClimb)) {
        return -1;
    }
    // This filter makes low steps walkable again and must run before the ledge filter, or it would
    // undo what that one removed.
    rcFilterLowHangingWalkableObstacles(&context, tile.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, tile.walkableHeight, tile.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, tile.walkableHeight, *solid);
    std::unique_ptr<rcCompactHeightfield, RecastDeleter> compact(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, tile.walkableHeight, tile.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, tile.walkableRadius, *compact)) {
        return -1;
    }
    std::unique_ptr<rcHeightfieldLayerSet, RecastDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!rcBuildHeightfieldLayers(&context, *compact, tile.borderSize, tile.walkableHeight, *layers)) {
        return -1;
    }
    int added = 0;
    // Layers beyond LayersPerTile are left out: with 6 stacked floors, 4 are kept.
    for (int i = 0; i < std::min(layers->nlayers, LayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The cache's second tile axis, y, is the world's z.
        header.ty = tz;
        header.tlayer = i;
        rcVcopy(header.bmin, layer.bmin);
        rcVcopy(header.bmax, layer.bmax);
        // The header holds these cell counts in one byte each, so tileSize must not exceed 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        // Once addTile succeeds, the flag makes the cache the owner of the data. Until then it
        // belongs to this function, which frees it on failure; it may still be null there.
        if (dtStatusFailed(dtBuildTileCacheLayer(&nav.compressor, &header, layer.heights, layer.areas,
                                                 layer.cons, &data, &size)) ||
            dtStatusFailed(nav.tileCache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return -1;
        }
        ++added;
    }
    return added;
}

} // namespace

// Stores the bytes unchanged, so the compressed size equals the input size. A buffer that is too
// small fails before anything is written.
dtStatus PlainCompressor::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                   int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

// Counterpart of compress, needed each time a tile is rebuilt from its cached layer.
dtStatus PlainCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                     unsigned char* buffer, int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

// Called by the tile cache for each tile mesh it builds, in the bake and again after obstacle
// changes, just before Detour creates the tile's data.
void LinkProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                          unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Ground becomes area 0 while Bake gives links area 1, so a filter can price the two
        // apart.
        if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) {
            polyAreas[i] = 0;
        }
        // A polygon without flags would be refused by the query filter, which includes by flag.
        polyFlags[i] = NavWalk;
    }
    // Every link is offered to every tile; Detour keeps those that start inside it.
    params->offMeshConVerts = owner->linkVerts.data();
    // These point straight into the owner's vectors. Bake fills them before the first tile is
    // built, and they must stay intact as long as tiles can be rebuilt.
    params->offMeshConRad = owner->linkRadii.data();
    params->offMeshConDir = owner->linkDirs.data();
    params->offMeshConAreas = owner->linkAreas.data();
    params->offMeshConFlags = owner->linkFlags.data();
    params->offMeshConUserID = owner->linkIds.data();
    params->offMeshConCount = static_cast<int>(owner->links.size());
}

bool NavMesh::Bake(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    // The old mesh goes first, so after any failure below there is no mesh at all.
    Clear();
    Impl& nav = *impl_;
    // BuildTileLayers looks up walkable by triangle number, so there must be exactly one flag per
    // triangle.
    if (source.TriangleCount() == 0 || source.walkable.size() != source.TriangleCount()) {
        Log::Error("navigation: nothing to bake ({} triangles, {} walkable flags)", source.TriangleCount(),
                   source.walkable.size());
        return false;
    }
    nav.settings = settings;
    nav.links = source.links;
    for (std::size_t i = 0; i < nav.links.size(); ++i) {
        const OffMeshLink& link = nav.links[i];
        // Each link takes six floats here, start then end, and one entry in each of the other
        // arrays; all must stay the same length and order.
        nav.linkVerts.insert(nav.linkVerts.end(),
                             {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        nav.linkRadii.push_back(link.radius);
        nav.linkDirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        nav.linkAreas.push_back(1);
        nav.linkFlags.push_back(NavJump);
        // The link's index in links, so a connection in the mesh can be traced back to its source
        // link.
        nav.linkIds.push_back(static_cast<unsigned int>(i));
    }
    Baker baker{source, nav};
    if (!baker.Configure() || !baker.InitDetour()) {
        Log::Error("navigation: cannot set up a mesh for these bounds");
        Clear();
        return false;
    }
    baker.Bucket();
    int layers = 0;
    for (int z = 0; z < baker.tilesZ; ++z) {
        for (int x = 0; x < baker.tilesX; ++x) {
            int added = baker.BuildTileLayers(x, z);
            if (added < 0) {
                Log::Error("navigation: tile ({}, {}) failed to build", x, z);
                Clear();
                return false;
            }
            layers += added;
            // Turns the layers just added into mesh tiles at once; a tile without layers adds
            // nothing.
            nav.tileCache->buildNavMeshTilesAt(x, z, nav.mesh.get());
        }
    }
    if (layers == 0) {
        Log::Error("navigation: no walkable ground among {} triangles", source.TriangleCount());
        Clear();
        return false;
    }
    // Comes last because the crowd is set up on the finished mesh. It also takes in agents and
    // obstacles that were enabled before the bake, or were cut loose by Clear.
    nav.StartCrowd();
    return true;
}

} // namespace engine
