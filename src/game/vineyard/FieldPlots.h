#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/registries/DictionaryContainer.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/vineyard/FieldContext.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/FieldWarehouseInstaller.h"

namespace game::vineyard {

class FieldProductionInstaller;

/// Each plot installer of the vineyard with its plot index.
class ContainerProductionFieldsInstaller
    : public core::registries::DictionaryContainer<FieldProductionInstaller*, int> {};

/// One plot: two fields behind two lockers, and the field warehouse, whose scope runs only when the plot is opened.
/// Shows the lockers again when the prestige reset closes the plot.
class FieldProductionInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

    void SetLock(bool locked);
    void OpenWarehouse();
    /// Where gatherers hand in their packs: the warehouse's drop point.
    glm::vec3 DropPoint() const;
    const std::vector<engine::Ref<FieldContext>>& Fields() const { return _fields; }
    FieldWarehouseInstaller* Warehouse() const { return _warehouse.Get(); }

private:
    std::vector<engine::Ref<FieldContext>> _fields;
    engine::Ref<FieldWarehouseInstaller> _warehouse;
    engine::Ref<engine::SceneObject> _lockerOne;
    engine::Ref<engine::SceneObject> _lockerTwo;
    FieldGrasslandModel* _grasslandModel = nullptr;
    FieldGrasslandService* _grasslandService = nullptr;
    engine::Diagnostics* _diagnostics = nullptr;
    int _index = 0;
};

/// The plots of the vineyard in index order, handed to each plot installer through the registry.
class FieldPlotsInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    std::vector<engine::Ref<FieldProductionInstaller>> _fields;
};

}  // namespace game::vineyard
