#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace game::vineyard {

/// The fields models, bound for the whole game because the interface scene and the quests need them as much as the
/// vineyard: both worker progressions ("planter", "gatherer"), growth, plot prices, the worker and plot models, the
/// plots service, hiring and training, and the facing commands the workers use.
class FieldsInstaller : public engine::IInstaller {
public:
    static constexpr const char* PlantersPath = "Configs/Vineyard/Planters";
    static constexpr const char* GatherersPath = "Configs/Vineyard/Gatherers";
    static constexpr const char* GrassPath = "Configs/Vineyard/Grassland";
    static constexpr const char* GrowPath = "Configs/Vineyard/Grow";

    void InstallBindings(engine::Container& container) override;
};

/// The simulation host's scope: a creator over it, so that the worker figures and systems it makes see the
/// vineyard's bindings, and the scene's worker settings.
class EcsInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::vineyard
