#include "engine/navigation/Navigation.h"

#include <algorithm>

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

void Navigation::SetSettings(const navigation::NavMeshSettings& settings) {
    _settings = settings;
    _settingsChanged = true;
}

bool Navigation::Refresh() {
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
    if (!_settingsChanged && _built && SameInput(*_built, input)) {
        return false;
    }
    _settingsChanged = false;
    if (!_mesh.Build(input, _settings) && !input.Empty()) {
        _diagnostics.Error("navigation: no walkable mesh could be built from the walkable areas");
    }
    if (_built) {
        std::swap(*_built, input);
    } else {
        _built = std::move(input);
    }
    return true;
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
