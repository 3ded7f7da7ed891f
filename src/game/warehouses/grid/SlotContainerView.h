#pragma once

#include <cstddef>
#include <vector>

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/warehouses/grid/SlotView.h"

namespace engine {
class SceneTemplate;
}

namespace game::warehouses::grid {

/// The cells of a warehouse grid, each a child object holding a copy of the cell's content, in the order they were
/// made.
class SlotContainerView : public engine::Component {
public:
    SlotView& operator[](std::size_t index) const { return *_elements.at(index).Get(); }
    std::size_t Count() const { return _elements.size(); }
    /// Child objects that are not on their way out.
    int ChildCount() const;
    std::vector<SlotView*> Elements() const;

    /// A new cell named "SlotView" below this object with a copy of `content` in it, injected from `container`.
    SlotView& Create(const engine::SceneTemplate& content, engine::Container& container);
    void Create(const engine::SceneTemplate& content, int num, engine::Container& container);
    /// Destroys every cell object below this one, the ones it did not make included.
    void DestroyAllElements();

    void Describe(engine::Fields& f) override;

private:
    std::vector<engine::Ref<SlotView>> _elements;
};

}  // namespace game::warehouses::grid
