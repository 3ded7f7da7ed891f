#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace game::conditions {

/// Puts the condition factory into its context, built at once. The wallet, the warehouse registries, the record
/// store, the managers registry and the prestige model must be bound before, in this context or above.
class UnitLogicInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::conditions
