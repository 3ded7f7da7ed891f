#include "engine/physics/TriggerTracker.h"

namespace engine::physics {

void TriggerTracker::Step(std::vector<std::pair<BodyId, BodyId>> overlapping, std::vector<TriggerEvent>& events) {
    std::set<std::pair<BodyId, BodyId>> now;
    for (auto [a, b] : overlapping) {
        if (a != b) {
            now.insert(Ordered(a, b));
        }
    }
    for (const auto& [a, b] : _pairs) {
        if (!now.contains({a, b})) {
            events.push_back({TriggerPhase::Exit, a, b});
        }
    }
    for (const auto& [a, b] : now) {
        events.push_back({_pairs.contains({a, b}) ? TriggerPhase::Stay : TriggerPhase::Enter, a, b});
    }
    _pairs = std::move(now);
}

void TriggerTracker::Remove(BodyId body, std::vector<TriggerEvent>& events) {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->first == body || it->second == body) {
            events.push_back({TriggerPhase::Exit, it->first, it->second});
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::physics
