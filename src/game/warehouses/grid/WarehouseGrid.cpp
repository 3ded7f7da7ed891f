/*
 * Builds a block of cells from one template and places them in layers around its object. Build
 * clears the holder, creates the cells and then positions them, in that order, because
 * SetPositions only moves cells the holder already lists. Container supplies the holder to each of
 * these steps. Start runs Build only when there are no cells yet, so existing ones are kept.
 */
#include "game/warehouses/grid/WarehouseGrid.h"

#include <stdexcept>

#include "engine/assets/GlmFields.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace game::warehouses::grid {

SlotContainerView& WarehouseGrid::Container() {
    // A child that already carries the component is adopted before a new holder is made, so an
    // unset reference does not lead to a second one.
    if (!_container) {
        for (const engine::Transform* child : Object().GetTransform().Children()) {
            if (auto* found = child->Object().GetComponent<SlotContainerView>();
                found && !child->Object().Destroying()) {
                _container = found;
                break;
            }
        }
    }
    if (!_container) {
        engine::SceneObject& holder = Object().GetScene().CreateObject("SlotContainerView", &Object().GetTransform());
        _container = &holder.AddComponent<SlotContainerView>();
    }
    engine::Transform& holder = _container->Object().GetTransform();
    // The parent is put right first, because the local position set next is relative to it.
    if (holder.Parent() != &Object().GetTransform()) {
        holder.SetParent(&Object().GetTransform());
    }
    holder.SetLocalPosition(glm::vec3(0.0F));
    return *_container;
}

void WarehouseGrid::Build() {
    Container().DestroyAllElements();
    CreateElements();
    SetPositions();
}

void WarehouseGrid::CreateElements() {
    // An empty grid needs no template, so this test comes before the one that throws.
    if (_num <= 0) {
        return;
    }
    if (!_prefab.Get() || _injector == nullptr) {
        throw std::logic_error("WarehouseGrid on " + engine::ScenePath(Object()) + " needs a cell template");
    }
    Container().Create(*_prefab.Get(), _num, *_injector);
}

void WarehouseGrid::SetPositions() {
    if (_width <= 0 || _lenght <= 0) {
        throw std::invalid_argument("WarehouseGrid on " + engine::ScenePath(Object()) +
                                    " needs a positive width and length");
    }
    _elementsInLayer = _width * _lenght;
    // Rounds up: 10 cells in layers of 3 x 2 need (10 + 6 - 1) / 6 = 2 layers, the second only
    // partly filled.
    _height = _num > 0 ? (_num + _elementsInLayer - 1) / _elementsInLayer : 0;
    _targetPositions.assign(static_cast<std::size_t>(_height), {});
    // Half the distance between the first and last cell: a width of 3 puts x at -1, 0 and 1 cell
    // sizes, a width of 2 at -0.5 and 0.5.
    const float halfWidth = _sellSize.x * 0.5F * static_cast<float>(_width - 1);
    const float halfLength = _sellSize.z * 0.5F * static_cast<float>(_lenght - 1);
    for (int k = 0; k < _height; ++k) {
        auto& layer = _targetPositions[static_cast<std::size_t>(k)];
        layer.assign(static_cast<std::size_t>(_width), std::vector<glm::vec3>(static_cast<std::size_t>(_lenght)));
        for (int x = 0; x < _width; ++x) {
            for (int z = 0; z < _lenght; ++z) {
                layer[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] = glm::vec3(
                    _sellSize.x * static_cast<float>(x) - halfWidth, _downPadding + _sellSize.y * static_cast<float>(k),
                    _sellSize.z * static_cast<float>(z) - halfLength);
            }
        }
    }

    const std::vector<SlotView*> cells = Container().Elements();
    std::size_t next = 0;
    for (const auto& layer : _targetPositions) {
        for (const auto& row : layer) {
            for (const glm::vec3& position : row) {
                // The table holds whole layers, so the cells can run out before the places do.
                if (next == cells.size()) {
                    return;
                }
                SlotView& cell = *cells[next++];
                // The cell moves before SetSize, which reads its world position.
                cell.Object().GetTransform().SetLocalPosition(position);
                cell.SetSize(_sellSize);
            }
        }
    }
}

void WarehouseGrid::Start() {
    // Count sees recorded cells and ChildCount also sees unrecorded children; either one prevents
    // a build.
    if (_num > 0 && Container().Count() == 0 && Container().ChildCount() == 0) {
        Build();
    }
}

// The table of target positions is not among these fields, so it stays empty until SetPositions
// runs.
void WarehouseGrid::Describe(engine::Fields& f) {
    f("_prefab", _prefab);
    f("_container", _container);
    f("_sellSize", _sellSize);
    f("_downPadding", _downPadding);
    f("_num", _num);
    f("_width", _width);
    f("_lenght", _lenght);
    f("_height", _height);
    f("_elementsInLayer", _elementsInLayer);
}

}  // namespace game::warehouses::grid
