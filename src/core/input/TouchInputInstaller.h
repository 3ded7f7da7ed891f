#pragma once

#include "core/input/TouchInputBehavior.h"
#include "core/input/TouchInputConfig.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace core::input {

/// Puts touch input into its context: the scene's heartbeat component, the thresholds asset, and the service that
/// turns touches into gestures, built at once so that it hears the first frame.
class TouchInputInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<TouchInputBehavior> _touchInputBehavior;
    engine::AssetRef<TouchInputConfig> _touchInputConfig;
};

}  // namespace core::input
