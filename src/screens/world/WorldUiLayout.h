#pragma once

#include <functional>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"

namespace screens::world {

/// The interface that floats over a building place: its build button.
class WorldUiLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override;

    core::widgets::ButtonLayout* BuildButton() const { return _buttonLayout.Get(); }
    void AddButtonListener(std::function<void()> action);
    void SetInteractable(bool interactable);

private:
    engine::Ref<core::widgets::ButtonLayout> _buttonLayout;
};

}  // namespace screens::world
