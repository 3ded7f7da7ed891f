#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace engine::navigation {

/// Walks a path of corners at a constant speed, with no acceleration and no crowd: each step moves straight
/// towards the next corner, turning at corners within the same step, and stops `stoppingDistance` short of the end,
/// measured along the path. Its velocity is the speed along the current leg while it moves, zero once it stops.
class PathFollower {
public:
    /// The path from where the walker stands (the first corner) to its destination (the last).
    void SetPath(std::vector<glm::vec3> corners);
    void Clear();
    bool HasPath() const { return !_corners.empty(); }
    const std::vector<glm::vec3>& Corners() const { return _corners; }
    glm::vec3 Destination() const { return _corners.empty() ? glm::vec3(0.0F) : _corners.back(); }

    /// Moves from `position` by up to `speed * delta` and returns where the walker stands after.
    glm::vec3 Advance(glm::vec3 position, float speed, float stoppingDistance, float delta);
    /// What is left of the path from `position`: to the next corner, then corner to corner.
    float RemainingDistance(glm::vec3 position) const;
    glm::vec3 Velocity() const { return _velocity; }
    void Halt() { _velocity = glm::vec3(0.0F); }

private:
    std::vector<glm::vec3> _corners;
    std::size_t _next = 0;
    glm::vec3 _velocity{0.0F};
};

}  // namespace engine::navigation
