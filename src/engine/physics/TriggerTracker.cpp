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
    if (!changed.empty() || !found.empty()) {
        Merge(changed, found, events);
    } else {
        _entered.clear();
    }
    // Enters and stays in order of ids, after the exits.
    if (listening.empty()) {
        for (const auto& pair : _entered) {
            events.push_back({TriggerPhase::Enter, pair.first, pair.second});
        }
        return;
    }
    auto entered = _entered.begin();
    for (const auto& pair : _pairs) {
        if (entered != _entered.end() && *entered == pair) {
            events.push_back({TriggerPhase::Enter, pair.first, pair.second});
            ++entered;
        } else if (Among(listening, pair)) {
            events.push_back({TriggerPhase::Stay, pair.first, pair.second});
        }
    }
}

void TriggerTracker::Merge(const std::vector<BodyId>& changed, const std::vector<std::pair<BodyId, BodyId>>& found,
                           std::vector<TriggerEvent>& events) {
    // One walk through both sorted lists tells the exits and makes the next pairs, noting those that are new.
    std::vector<std::pair<BodyId, BodyId>>& next = _next;
    next.clear();
    _entered.clear();
    // The few changed bodies leave a bit each in a mask, so that most pairs are seen to have none by one test.
    std::uint64_t mask = 0;
    for (const BodyId body : changed) {
        mask |= Bit(body);
    }
    auto kept = found.begin();
    auto moved = changed.begin();  // the pairs come in order of their first body, so it is looked for onwards
    for (const auto& pair : _pairs) {
        for (; kept != found.end() && *kept < pair; ++kept) {
            next.push_back(*kept);
            _entered.push_back(*kept);
        }
        if (kept != found.end() && *kept == pair) {
            ++kept;
        } else if (((Bit(pair.first) | Bit(pair.second)) & mask) != 0) {
            for (; moved != changed.end() && *moved < pair.first; ++moved) {
            }
            if ((moved != changed.end() && *moved == pair.first) ||
                std::ranges::binary_search(moved, changed.end(), pair.second)) {
                events.push_back({TriggerPhase::Exit, pair.first, pair.second});
                continue;
            }
        }
        next.push_back(pair);
    }
    for (; kept != found.end(); ++kept) {
        next.push_back(*kept);
        _entered.push_back(*kept);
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
