#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/ui/Button.h"

namespace game::production {

/// Marks a bunch of grapes in a scene. Nothing looks for the mark; content may carry it.
class GrapeObject : public engine::Component {};

/// A world object's collect button, given to whoever asks for it. The world interface makes its own buttons, so
/// nothing asks; content may carry it.
class WorldButtonCollecting : public engine::Component {
public:
    engine::ui::Button* Button() const { return _button.Get(); }

    void Describe(engine::Fields& f) override { f("_button", _button); }

private:
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace game::production
