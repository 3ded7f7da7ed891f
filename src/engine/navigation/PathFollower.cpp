/*
 * Walks a position along a list of corners at constant speed. _next is the corner being headed
 * for: Advance moves it on, and RemainingDistance sums the legs from it to the end. A new path
 * resets both _next and the velocity.
 */
#include "engine/navigation/PathFollower.h"

#include <algorithm>

namespace engine::navigation {

void PathFollower::SetPath(std::vector<glm::vec3> corners) {
    _corners = std::move(corners);
    // Corner 0 is where the path starts, so walking aims at corner 1. A lone corner leaves no leg
    // to walk.
    _next = _corners.size() > 1 ? 1 : _corners.size();
    _velocity = glm::vec3(0.0F);
}

void PathFollower::Clear() { SetPath({}); }

float PathFollower::RemainingDistance(glm::vec3 position) const {
    float total = 0;
    glm::vec3 from = position;
    for (std::size_t i = _next; i < _corners.size(); ++i) {
        total += glm::distance(from, _corners[i]);
        from = _corners[i];
    }
    return total;
}

glm::vec3 PathFollower::Advance(glm::vec3 position, float speed, float stoppingDistance, float delta) {
    _velocity = glm::vec3(0.0F);
    if (delta <= 0 || speed <= 0) {
        return position;
    }
    // At speed 3.5 and delta 0.1 a step is 0.35, but with 2 left and a stopping distance of 1.8
    // only 0.2 is walked.
    float budget = std::min(speed * delta, RemainingDistance(position) - std::max(stoppingDistance, 0.0F));
    if (budget <= 0) {
        return position;
    }
    const float moved = budget;
    glm::vec3 heading(0.0F);
    while (budget > 0 && _next < _corners.size()) {
        const glm::vec3 leg = _corners[_next] - position;
        const float length = glm::length(leg);
        if (length <= budget) {
            position = _corners[_next];
            budget -= length;
            // A repeated corner has length 0; it keeps the former heading instead of dividing by
            // zero.
            if (length > 0) {
                heading = leg / length;
            }
            ++_next;
        } else {
            heading = leg / length;
            position += heading * budget;
            budget = 0;
        }
    }
    _velocity = heading * (moved / delta);
    return position;
}

}  // namespace engine::navigation
