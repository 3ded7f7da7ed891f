/*
 * Creates, lists and destroys the cell objects under one holder. Create records each new cell in
 * `_elements`, while ChildCount looks at the actual children. The two can differ, since a recorded
 * cell may have died and a child may never have been recorded, so DestroyAllElements rebuilds the
 * list from the children before it destroys anything.
 */
#include "game/warehouses/grid/SlotContainerView.h"

#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace game::warehouses::grid {

int SlotContainerView::ChildCount() const {
    int count = 0;
    for (const engine::Transform* child : Object().GetTransform().Children()) {
        count += child->Object().Destroying() ? 0 : 1;
    }
    return count;
}

std::vector<SlotView*> SlotContainerView::Elements() const {
    std::vector<SlotView*> elements;
    // Dead cells are skipped here but still counted by Count, so an index into the result may not
    // match operator[].
    for (const engine::Ref<SlotView>& element : _elements) {
        if (element.Alive()) {
            elements.push_back(element.Get());
        }
    }
    return elements;
}

SlotView& SlotContainerView::Create(const engine::SceneTemplate& content, engine::Container& container) {
    engine::Scene& scene = Object().GetScene();
    engine::SceneObject& cell = scene.CreateObject("SlotView", &Object().GetTransform());
    auto& slot = cell.AddComponent<SlotView>();
    scene.Instantiate(content, &cell.GetTransform(), container);
    _elements.emplace_back(slot);
    return slot;
}

void SlotContainerView::Create(const engine::SceneTemplate& content, int num, engine::Container& container) {
    for (int i = 0; i < num; ++i) {
        Create(content, container);
    }
}

void SlotContainerView::DestroyAllElements() {
    _elements.clear();
    for (const engine::Transform* child : Object().GetTransform().Children()) {
        if (auto* slot = child->Object().GetComponent<SlotView>(); slot && !child->Object().Destroying()) {
            _elements.emplace_back(*slot);
        }
    }
    // Destroying starts after the walk over the children has ended, so it cannot disturb the list
    // being walked.
    for (const engine::Ref<SlotView>& element : _elements) {
        element->Object().Destroy();
    }
    _elements.clear();
}

void SlotContainerView::Describe(engine::Fields& f) { f("_elements", _elements); }

}  // namespace game::warehouses::grid
