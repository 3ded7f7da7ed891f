#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Bounds.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine::navigation {

/// How finely the walkable ground is sampled and what fits through it. One setting serves every agent: an agent's
/// radius is baked into the mesh, which keeps this far from walls and obstacles.
struct NavMeshSettings {
    float cellSize = 0.2F;
    float cellHeight = 0.1F;
    float agentRadius = 0.4F;
    float agentHeight = 2.0F;
    float agentMaxClimb = 0.4F;
    float agentMaxSlope = 45.0F;
    /// How far from the mesh a start or destination may lie and still be snapped onto it.
    glm::vec3 searchExtents{2.0F, 4.0F, 2.0F};
};

/// The walkable ground as triangles (y up, faces seen from above counter-clockwise) and the boxes carved out of it.
struct NavMeshInput {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices each
    std::vector<Bounds> obstacles;

    void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
    bool Empty() const { return triangles.empty(); }
};

/// The navigation mesh of one world: built from walkable ground with obstacles carved out, then asked for paths.
/// A path is the list of corners an agent walks straight between, from the start snapped onto the mesh to the
/// destination (or the nearest point to it that can be reached).
class NavMesh {
public:
    NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    /// Replaces the mesh. Returns false, leaving no mesh, when nothing walkable remains.
    bool Build(const NavMeshInput& input, const NavMeshSettings& settings);
    bool Ready() const { return _query != nullptr; }
    void Clear();

    std::optional<std::vector<glm::vec3>> FindPath(glm::vec3 from, glm::vec3 to) const;
    /// The point of the mesh nearest to `point` within the search extents.
    std::optional<glm::vec3> NearestPoint(glm::vec3 point) const;

private:
    struct Deleter {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, Deleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, Deleter> _query;
    glm::vec3 _extents{2.0F, 4.0F, 2.0F};
};

}  // namespace engine::navigation
