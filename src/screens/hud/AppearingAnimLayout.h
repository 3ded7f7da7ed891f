#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/layouts/Layout.h"
#include "core/registries/IContainer.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Ref.h"

namespace screens::hud {

enum class Side : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class AppearingAnimLayout;

/// The edge elements of the main interface, which slide off screen while a window is open. Each is listed once;
/// checked handles, so that an element that is gone reads as empty.
class ContainerAppearingAnimLayouts : public core::registries::IContainer<engine::Ref<AppearingAnimLayout>> {
public:
    using Item = engine::Ref<AppearingAnimLayout>;

    const std::vector<Item>& GetItems() const override { return _layouts; }
    void AddItem(Item item) override {
        if (!item || std::find(_layouts.begin(), _layouts.end(), item) != _layouts.end()) {
            return;
        }
        _layouts.push_back(item);
        _onItemAdded.Raise(_layouts.back());
    }
    void RemoveItem(const Item& item) override { std::erase(_layouts, item); }
    engine::Event<const Item&>& OnItemAdded() override { return _onItemAdded; }

private:
    std::vector<Item> _layouts;
    engine::Event<const Item&> _onItemAdded;
};

/// An element along a screen edge: it rests at anchored (0, 0) and, while a window is open, stands off by an offset
/// towards its side. It lists itself with the container of its scene when it is injected.
class AppearingAnimLayout : public core::layouts::Layout {
public:
    Side GetSide() const { return _side; }
    void SetSide(Side side) { _side = side; }
    /// Where the element stands while the interface is hidden, for a screen of `screenPixels`: a fifth of its width
    /// sideways or a tenth of its height up or down, in whole pixels.
    glm::vec2 HiddenOffset(glm::ivec2 screenPixels) const;
    void Move(glm::vec2 offset, double duration);
    void Show(double duration) { Move({0, 0}, duration); }

    void Describe(engine::Fields& f) override { f("_side", _side); }
    void Inject(engine::Container& container) override;

private:
    Side _side = Side::Left;
    engine::TweenHandle _move;
};

}  // namespace screens::hud
