#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace engine::physics {

bool TriggerTracker::Listens(const std::vector<BodyId>* listening, const std::pair<BodyId, BodyId>& pair) {
    return !listening || std::ranges::binary_search(*listening, pair.first) ||
           std::ranges::binary_search(*listening, pair.second);
}

void TriggerTracker::Step(std::vector<std::pair<BodyId, BodyId>> overlapping, std::vector<TriggerEvent>& events,
                          const std::vector<BodyId>* listening) {
    std::vector<std::pair<BodyId, BodyId>> now;
    now.reserve(overlapping.size());
    for (auto [a, b] : overlapping) {
        if (a != b) {
            now.push_back(Ordered(a, b));
        }
    }
    // Mostly the pairs remembered, still in order, then a few new ones: only those need sorting into the rest.
    const auto sorted = std::ranges::is_sorted_until(now);
    std::sort(sorted, now.end());
    std::inplace_merge(now.begin(), sorted, now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    // Both lists are sorted: one walk finds the exits, another tells enters from stays.
    auto kept = now.begin();
    for (const auto& pair : _pairs) {
        while (kept != now.end() && *kept < pair) {
            ++kept;
        }
        if (kept == now.end() || *kept != pair) {
            events.push_back({TriggerPhase::Exit, pair.first, pair.second});
        }
    }
    auto before = _pairs.begin();
    for (const auto& pair : now) {
        while (before != _pairs.end() && *before < pair) {
            ++before;
        }
        if (before == _pairs.end() || *before != pair) {
            events.push_back({TriggerPhase::Enter, pair.first, pair.second});
        } else if (Listens(listening, pair)) {
            events.push_back({TriggerPhase::Stay, pair.first, pair.second});
        }
    }
    _pairs = std::move(now);
}

void TriggerTracker::Stay(const std::vector<BodyId>& listening, std::vector<TriggerEvent>& events) const {
    if (listening.empty()) {
        return;
    }
    for (const auto& pair : _pairs) {
        if (Listens(&listening, pair)) {
            events.push_back({TriggerPhase::Stay, pair.first, pair.second});
        }
    }
}

void TriggerTracker::Remove(BodyId body, std::vector<TriggerEvent>& events) {
    std::erase_if(_pairs, [&](const std::pair<BodyId, BodyId>& pair) {
        if (pair.first == body || pair.second == body) {
            events.push_back({TriggerPhase::Exit, pair.first, pair.second});
            return true;
        }
        return false;
    });
}

bool TriggerTracker::Inside(BodyId a, BodyId b) const { return std::ranges::binary_search(_pairs, Ordered(a, b)); }

}  // namespace engine::physics
