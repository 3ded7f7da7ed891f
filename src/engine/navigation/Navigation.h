#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Time.h"

namespace engine {

/// The navigation of the running game: one mesh built from every walkable area with the obstacles carved out, and
/// the agents that walk on it. Once a frame, after the routines and animators, `Step` rebuilds the mesh if an area
/// or obstacle changed (re-planning the agents under way) and then moves every agent along its path, in the order
/// they were switched on. Paths are planned one at a time on request; there is no crowd simulation.
///
/// Gathering the areas and obstacles in world space costs more than a path: a path asked for looks first at what
/// the gathering read, the parts, their boxes and the changes counted on their transforms and those above, and
/// gathers again only when any of it differs.
class Navigation : public Owner {
public:
    Navigation(const Time& time, Diagnostics& diagnostics);
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;
    ~Navigation();

    const navigation::NavMeshSettings& Settings() const { return _settings; }
    void SetSettings(const navigation::NavMeshSettings& settings);

    void Step();

    /// Every enabled agent on an active object, in the order they were switched on.
    std::vector<NavAgent*> Agents() const { return _agents; }
    /// A path over the current mesh, built first if anything changed.
    std::optional<std::vector<glm::vec3>> FindPath(glm::vec3 from, glm::vec3 to);
    bool HasMesh();

private:
    friend class NavAgent;
    friend class NavArea;
    friend class NavObstacle;
    /// One thing a gathering read: a part with its box and the changes counted on its transform, or then each
    /// transform above it with the changes counted there.
    struct Seen {
        const void* what = nullptr;
        glm::vec3 center{0.0F};
        glm::vec3 size{0.0F};
        std::uint64_t changes = 0;
    };
    template <class Part>
    static void LookAt(const std::vector<Part*>& parts, std::vector<Seen>& seen);
    static bool SameSeen(const std::vector<Seen>& a, const std::vector<Seen>& b);
    template <class T>
    void Join(std::vector<T*>& list, T& item) {
        if (std::find(list.begin(), list.end(), &item) == list.end()) {
            list.push_back(&item);
            _seen.reset();
        }
    }
    template <class T>
    void Leave(std::vector<T*>& list, T& item) {
        if (std::erase(list, &item) > 0) {
            _seen.reset();
        }
    }
    void Add(NavAgent& agent) { Join(_agents, agent); }
    void Remove(NavAgent& agent) { Leave(_agents, agent); }
    void Add(NavArea& area) { Join(_areas, area); }
    void Remove(NavArea& area) { Leave(_areas, area); }
    void Add(NavObstacle& obstacle) { Join(_obstacles, obstacle); }
    void Remove(NavObstacle& obstacle) { Leave(_obstacles, obstacle); }
    /// Rebuilds when the walkable input differs from what the mesh was built from; true when it did.
    bool Refresh();
    /// What the parts as they stand would be gathered from, in the order they are gathered.
    void Look(std::vector<Seen>& seen) const;
    /// Keeps what was just looked at as what the mesh now stands for.
    void Saw();

    const Time& _time;
    Diagnostics& _diagnostics;
    navigation::NavMeshSettings _settings;
    navigation::NavMesh _mesh;
    std::optional<navigation::NavMeshInput> _built;  // what the mesh was made from
    navigation::NavMeshInput _gathered;              // the areas and obstacles as they stand, refilled each time
    std::optional<std::vector<Seen>> _seen;          // what the last gathering read; none after a part came or went
    std::vector<Seen> _looked;                       // the parts as they stand, refilled each time
    bool _settingsChanged = false;
    std::vector<NavAgent*> _agents;
    std::vector<NavArea*> _areas;
    std::vector<NavObstacle*> _obstacles;
};

}  // namespace engine
