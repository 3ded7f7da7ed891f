/*
 * Stores a cell's size and four world positions up its height, computed only when SetSize runs, so
 * a cell that moves later needs SetSize again to refresh them.
 */
#include "game/warehouses/grid/SlotView.h"

#include "engine/assets/GlmFields.h"
#include "engine/scene/SceneObject.h"

namespace game::warehouses::grid {

void SlotView::SetSize(glm::vec3 size) {
    _size = size;
    _positions.clear();
    const glm::vec3 base = Object().GetTransform().Position();
    for (int i = 0; i < NumPositions; ++i) {
        _positions.push_back(base + glm::vec3(0.0F, size.y * static_cast<float>(i) / NumPositions, 0.0F));
    }
}

void SlotView::Describe(engine::Fields& f) {
    f("_size", _size);
    f("_positions", _positions);
}

}  // namespace game::warehouses::grid
