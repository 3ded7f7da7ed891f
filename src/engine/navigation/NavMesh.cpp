/*
 * Turns walkable triangles and obstacle boxes into a Detour navigation mesh by way of Recast, then
 * answers nearest-point and path queries on it. Build is a chain in which each stage reads earlier
 * results: voxels, compact height field, regions, contours, polygons, height detail, Detour data.
 * The mesh and its query are stored only after the last stage succeeds, so a failure on the way
 * leaves the object empty. Queries first snap their points onto the mesh within the search
 * extents, and return nothing when there is no mesh.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <cmath>

namespace engine::navigation {

namespace {

// Limits both the corridor of polygons and the corners of a path, so FindPath can use fixed
// arrays.
constexpr int MaxPolys = 512;
// Detour accepts at most 6 vertices per polygon; with more, dtCreateNavMeshData would fail.
constexpr int MaxVertsPerPoly = 6;
constexpr unsigned short WalkFlag = 1;

// Each Recast type has its own free function. With these overloads every early return in Build
// releases the stages made so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, HeightfieldDeleter>;

}  // namespace

void NavMeshInput::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // Indices count from the vertices already present: a second quad starts at 4 and, if its order
    // is up, adds 4, 6, 5 and 4, 7, 6. The corners must run around the edge, as both triangles
    // share the diagonal from a to c.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Keep the faces looking up, whichever way round the corners were given.
    const bool up = glm::cross(c - a, b - a).y >= 0;
    const std::array<int, 6> order = up ? std::array{0, 2, 1, 0, 3, 2} : std::array{0, 1, 2, 0, 2, 3};
    for (int index : order) {
        triangles.push_back(first + index);
    }
}

void NavMesh::Deleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::Deleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
    // The query points into the mesh, so it goes first.
    _query.reset();
    _mesh.reset();
}

bool NavMesh::Build(const NavMeshInput& input, const NavMeshSettings& settings) {
    Clear();
    _extents = settings.searchExtents;
    if (input.Empty()) {
        return false;
    }
    rcContext context(false);
    const float* vertices = &input.vertices.front().x;
    const int vertexCount = static_cast<int>(input.vertices.size());
    const int triangleCount = static_cast<int>(input.triangles.size() / 3);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding never leaves less clearance or
    // allows a higher step than the settings ask. The defaults give 20 cells of height, 4 of climb
    // and 2 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0F / config.cs);
    config.maxSimplificationError = 1.3F;
    // Counted in cells. At a cell size of 0.2, an isolated region under 64 cells (2.56 square
    // units) is dropped, and regions under 400 cells (16 square units) are merged into neighbours
    // where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = MaxVertsPerPoly;
    config.detailSampleDist = config.cs * 6.0F;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    // Flat ground alone would give a box without height. With the defaults, ground at y 0 gets one
    // from -0.4 to 2.0.
    config.bmax[1] += settings.agentHeight;
    config.bmin[1] -= settings.agentMaxClimb;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return false;
    }
    // rcMarkWalkableTriangles only writes to triangles within the slope limit, so the rest must
    // start as unwalkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, input.triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, input.triangles.data(), areas.data(), triangleCount,
                              *solid, config.walkableClimb)) {
        return false;
    }
    // The order matters: this filter can make low spans walkable again, and the ledge and headroom
    // filters must still be able to refuse them afterwards.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return false;
    }
    // Obstacles are carved before erosion, so agents keep their radius from them as from the ground's edges.
    for (const Bounds& obstacle : input.obstacles) {
        glm::vec3 min = obstacle.Min();
        const glm::vec3 max = obstacle.Max();
        // Ground just under the box must be carved too. With the defaults the bottom drops by 0.5,
        // so a box starting at y 0.3 still carves ground at y 0.
        min.y -= settings.agentMaxClimb + settings.cellHeight;
        rcMarkBoxArea(&context, &min.x, &max.x, RC_NULL_AREA, *compact);
    }
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return false;
    }
    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return false;
    }
    Owned<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) || polys->npolys == 0) {
        return false;
    }
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return false;
    }
    // The default dtQueryFilter passes only polygons that have a flag set, so without this step
    // queries would find nothing.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_NULL_AREA ? 0 : WalkFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        return false;
    }
    std::unique_ptr<dtNavMesh, Deleter> mesh(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands the buffer to the mesh once init succeeds; until then it has to be
    // freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, Deleter> query(dtAllocNavMeshQuery());
    // A search that uses up the 2048 nodes ends in a partial corridor, which FindPath treats like
    // an unreachable destination.
    if (!query || dtStatusFailed(query->init(mesh.get(), 2048))) {
        return false;
    }
    _mesh = std::move(mesh);
    _query = std::move(query);
    return true;
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 point) const {
    if (!_query) {
        return std::nullopt;
    }
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    glm::vec3 nearest = point;
    // Detour also reports success when no polygon lies within the extents; the zero reference is
    // what tells.
    if (dtStatusFailed(_query->findNearestPoly(&point.x, &_extents.x, &filter, &ref, &nearest.x)) || ref == 0) {
        return std::nullopt;
    }
    return nearest;
}

std::optional<std::vector<glm::vec3>> NavMesh::FindPath(glm::vec3 from, glm::vec3 to) const {
    if (!_query) {
        return std::nullopt;
    }
    dtQueryFilter filter;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start = from;
    glm::vec3 end = to;
    if (dtStatusFailed(_query->findNearestPoly(&from.x, &_extents.x, &filter, &startRef, &start.x)) ||
        dtStatusFailed(_query->findNearestPoly(&to.x, &_extents.x, &filter, &endRef, &end.x)) || startRef == 0 ||
        endRef == 0) {
        return std::nullopt;
    }
    std::array<dtPolyRef, MaxPolys> corridor{};
    int corridorSize = 0;
    if (dtStatusFailed(
            _query->findPath(startRef, endRef, &start.x, &end.x, &filter, corridor.data(), &corridorSize, MaxPolys)) ||
        corridorSize == 0) {
        return std::nullopt;
    }
    if (corridor[static_cast<std::size_t>(corridorSize - 1)] != endRef) {
        // The destination cannot be reached: walk to the nearest point that can.
        _query->closestPointOnPoly(corridor[static_cast<std::size_t>(corridorSize - 1)], &end.x, &end.x, nullptr);
    }
    std::array<glm::vec3, MaxPolys> corners{};
    std::array<unsigned char, MaxPolys> flags{};
    std::array<dtPolyRef, MaxPolys> refs{};
    int cornerCount = 0;
    if (dtStatusFailed(_query->findStraightPath(&start.x, &end.x, corridor.data(), corridorSize, &corners[0].x,
                                                flags.data(), refs.data(), &cornerCount, MaxPolys))) {
        return std::nullopt;
    }
    return std::vector<glm::vec3>(corners.begin(), corners.begin() + cornerCount);
}

}  // namespace engine::navigation
