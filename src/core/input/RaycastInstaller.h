#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace core::input {

/// Puts tap routing into its context: the raycast service, the gesture router and the camera switch, each built at
/// once. The world camera and touch input must be bound before, in this context or above.
class RaycastInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace core::input
