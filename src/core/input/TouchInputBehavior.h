#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace core::input {

/// The scene's heartbeat for touch input: the recognisers have no frame of their own, so this component tells its
/// listeners once every frame, in the scene's update.
class TouchInputBehavior : public engine::Component {
public:
    TouchInputBehavior() : engine::Component(engine::Frames::Update) {}

    engine::Event<> OnUpdate;

    void Update() override { OnUpdate.Raise(); }
};

}  // namespace core::input
