#pragma once

#include "core/widgets/UISoundManager.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace core::input {

/// Puts tap routing into its context: the raycast service, the gesture router and the camera switch, each built at
/// once; and the clicks of the interface's buttons: the audio they play through, the two click sounds of its
/// configuration, and the sound manager that every button takes when it is injected. The world camera and touch
/// input must be bound before, in this context or above.
class RaycastInstaller : public engine::Component, public engine::IInstaller {
public:
    RaycastInstaller() = default;
    explicit RaycastInstaller(widgets::SoundConfig& config) : _config(&config) {}

    void Describe(engine::Fields& f) override { f("config", _config); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<widgets::SoundConfig> _config;
};

}  // namespace core::input
