#pragma once

#include <memory>
#include <vector>

#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::boosters {

/// A condition a booster waits for before it is offered.
class IConditionChecker {
public:
    virtual ~IConditionChecker() = default;
    virtual engine::Event<>& OnConditionMet() = 0;
    /// The result of the latest check; false before the first.
    virtual bool IsConditionMet() const = 0;
    /// Starts watching.
    virtual void Run() = 0;
};

using Conditions = std::vector<std::shared_ptr<IConditionChecker>>;

/// Met while a stock point is at least (`greater`) or at most (not `greater`) the given percent full, both bounds
/// inclusive. It watches the stock point's main warehouse from when its service first registers, and rechecks on
/// every change of any of its slots for the rest of the game.
class WarehouseFullnessChecker : public IConditionChecker, public engine::Owner {
public:
    WarehouseFullnessChecker(warehouses::ContainerWarehouseServices& container,
                             const warehouses::WarehouseConfigSO& warehouseConfigSo, int fullnessPercentage,
                             bool greater)
        : FullnessPercentage(fullnessPercentage),
          _container(container),
          _greater(greater),
          _warehouseConfigSo(warehouseConfigSo) {}

    engine::Event<>& OnConditionMet() override { return _onConditionMet; }
    bool IsConditionMet() const override { return _isConditionMet; }
    void Run() override;

    const int FullnessPercentage;

private:
    void Watch(warehouses::IWarehouseService& service);
    void Check();

    engine::Event<> _onConditionMet;
    bool _isConditionMet = false;
    warehouses::ContainerWarehouseServices& _container;
    bool _greater;
    const warehouses::WarehouseConfigSO& _warehouseConfigSo;
    std::string _watchedKey;
    bool _watching = false;
};

}  // namespace game::boosters
