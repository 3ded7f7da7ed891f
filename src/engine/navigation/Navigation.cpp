/*
 * Keeps the mesh in step with the registered areas and obstacles and moves the agents over it.
 * FindPath, HasMesh and Step all go through Refresh, which first compares what was read last time,
 * then gathers the geometry, and builds only if that or the settings differ. Once filled, its
 * records are swapped with the working buffers, so storage is reused between calls.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>

#include "engine/runtime/SameBits.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

bool SameInput(const navigation::NavMeshInput& a, const navigation::NavMeshInput& b) {
    return a.vertices == b.vertices && a.triangles == b.triangles &&
           std::equal(a.obstacles.begin(), a.obstacles.end(), b.obstacles.begin(), b.obstacles.end(),
                      [](const Bounds& x, const Bounds& y) { return x.center == y.center && x.extents == y.extents; });
}

}  // namespace

Navigation::Navigation(const Time& time, Diagnostics& diagnostics) : _time(time), _diagnostics(diagnostics) {}

Navigation::~Navigation() = default;

// The rebuild waits for the next Refresh, and happens even if the new values equal the old ones.
void Navigation::SetSettings(const navigation::NavMeshSettings& settings) {
    _settings = settings;
    _settingsChanged = true;
}

template <class Part>
void Navigation::LookAt(const std::vector<Part*>& parts, std::vector<Seen>& seen) {
    for (const Part* part : parts) {
        const Transform* transform = &part->Object().GetTransform();
        seen.push_back({part, part->Center(), part->Size(), transform->Changes()});
        // World placement depends on the ancestors too. A part with two above it adds three
        // entries, and a different parent shows up as a different pointer.
        for (transform = transform->Parent(); transform; transform = transform->Parent()) {
            seen.push_back({transform, glm::vec3(0.0F), glm::vec3(0.0F), transform->Changes()});
        }
    }
}

bool Navigation::SameSeen(const std::vector<Seen>& a, const std::vector<Seen>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Seen& x, const Seen& y) {
        return x.what == y.what && x.changes == y.changes && SameBits(x.center, y.center) && SameBits(x.size, y.size);
    });
}

void Navigation::Look(std::vector<Seen>& seen) const {
    seen.clear();
    LookAt(_areas, seen);
    LookAt(_obstacles, seen);
}

bool Navigation::Refresh() {
    // The last gathering matched what the mesh was built from (or was built into it): if nothing it read has
    // changed since, neither has what it would gather now.
    Look(_looked);
    if (!_settingsChanged && _built && _seen && SameSeen(*_seen, _looked)) {
        return false;
    }
    navigation::NavMeshInput& input = _gathered;
    input.vertices.clear();
    input.triangles.clear();
    input.obstacles.clear();
    for (const NavArea* area : _areas) {
        area->AddTo(input);
    }
    for (const NavObstacle* obstacle : _obstacles) {
        input.obstacles.push_back(obstacle->WorldBounds());
    }
    // An agent joining or leaving also clears _seen, and a part may move away and back. Equal
    // geometry then keeps the mesh, and only the record of what was read is renewed.
    if (!_settingsChanged && _built && SameInput(*_built, input)) {
        Saw();
        return false;
    }
    _settingsChanged = false;
    if (!_mesh.Build(input, _settings) && !input.Empty()) {
        _diagnostics.Error("navigation: no walkable mesh could be built from the walkable areas");
    }
    // A failed build is recorded as well, so the same input is not tried and reported again on
    // each call.
    if (_built) {
        std::swap(*_built, input);
    } else {
        _built = std::move(input);
    }
    Saw();
    return true;
}

void Navigation::Saw() {
    if (_seen) {
        std::swap(*_seen, _looked);
    } else {
        _seen = _looked;
    }
}

bool Navigation::HasMesh() {
    Refresh();
    return _mesh.Ready();
}

std::optional<std::vector<glm::vec3>> Navigation::FindPath(glm::vec3 from, glm::vec3 to) {
    Refresh();
    return _mesh.FindPath(from, to);
}

void Navigation::Step() {
    if (Refresh()) {
        // Looping over a copy keeps the iteration valid if the list changes meanwhile.
        for (NavAgent* agent : std::vector<NavAgent*>(_agents)) {
            if (agent->HasPath()) {
                agent->Replan();
            }
        }
    }
    const auto delta = static_cast<float>(_time.Delta());
    for (NavAgent* agent : std::vector<NavAgent*>(_agents)) {
        agent->Move(delta);
    }
}

}  // namespace engine
