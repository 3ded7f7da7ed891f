#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace engine::physics {

bool TriggerTracker::Among(const std::vector<BodyId>& bodies, const std::pair<BodyId, BodyId>& pair) {
    return std::ranges::binary_search(bodies, pair.first) || std::ranges::binary_search(bodies, pair.second);
}

void TriggerTracker::Step(const std::vector<BodyId>& changed, std::vector<std::pair<BodyId, BodyId>> found,
                          const std::vector<BodyId>& listening, std::vector<TriggerEvent>& events) {
    for (auto& pair : found) {
        pair = Ordered(pair.first, pair.second);
    }
    std::erase_if(found, [](const std::pair<BodyId, BodyId>& pair) { return pair.first == pair.second; });
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // One walk through both sorted lists tells the exits and makes the next pairs; a second tells enters from stays
    // in order of ids, after the exits.
    std::vector<std::pair<BodyId, BodyId>>& next = _next;
    std::vector<bool>& entering = _entering;
    next.clear();
    entering.clear();
    auto kept = found.begin();
    for (const auto& pair : _pairs) {
        for (; kept != found.end() && *kept < pair; ++kept) {
            next.push_back(*kept);
            entering.push_back(true);
        }
        if (kept != found.end() && *kept == pair) {
            ++kept;
        } else if (!changed.empty() && Among(changed, pair)) {
            events.push_back({TriggerPhase::Exit, pair.first, pair.second});
            continue;
        }
        next.push_back(pair);
        entering.push_back(false);
    }
    for (; kept != found.end(); ++kept) {
        next.push_back(*kept);
        entering.push_back(true);
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (entering[i]) {
            events.push_back({TriggerPhase::Enter, next[i].first, next[i].second});
        } else if (!listening.empty() && Among(listening, next[i])) {
            events.push_back({TriggerPhase::Stay, next[i].first, next[i].second});
        }
    }
    std::swap(_pairs, next);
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
