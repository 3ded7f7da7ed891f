#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game::warehouses::grid {

/// One cell of a warehouse grid: its size and the four heights inside it where stacked goods would stand.
class SlotView : public engine::Component {
public:
    static constexpr int NumPositions = 4;

    glm::vec3 Size() const { return _size; }
    /// World positions up the cell, from its base: 0, 1/4, 1/2 and 3/4 of its height.
    const std::vector<glm::vec3>& Positions() const { return _positions; }

    /// Keeps the size and lays the cell's positions out from where the cell stands now.
    void SetSize(glm::vec3 size);

    void Describe(engine::Fields& f) override;

private:
    glm::vec3 _size{0.0F};
    std::vector<glm::vec3> _positions;
};

}  // namespace game::warehouses::grid
