#pragma once

#include <functional>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"

namespace screens::world {

/// The open button of a region that can be bought on the map.
class ButtonsRegionLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override;

    void SetOpenInteractable(bool interactable);
    void AddClickOpenListener(std::function<void()> action);

private:
    engine::Ref<core::widgets::ButtonLayout> _buttonOpen;
};

}  // namespace screens::world
