/*
 * Gives each kind of manager configuration its visitor dispatch and its list of described fields.
 * The derived kinds extend the shared field list with their own bonuses.
 */
#include "game/managers/ManagerConfig.h"

namespace game::managers {

// The bodies look alike but cannot be merged: inside each one `*this` has that kind's own type. A
// kind without its own override would reach the visitor through `OnManager`, and its specific
// entry would never be called.
void ManagerConfig::Accept(IManagerConfigVisitor& visitor) const { visitor.OnManager(*this); }
void ProductionManagerConfig::Accept(IManagerConfigVisitor& visitor) const { visitor.OnProduction(*this); }
void SalesManagerConfig::Accept(IManagerConfigVisitor& visitor) const { visitor.OnSales(*this); }
void TransportManagerConfig::Accept(IManagerConfigVisitor& visitor) const { visitor.OnTransport(*this); }
void WarehouseManagerConfig::Accept(IManagerConfigVisitor& visitor) const { visitor.OnWarehouse(*this); }

void ManagerConfig::Describe(engine::Fields& f) {
    f("ManagerMetadata", _managerMetadata);
    f("CardsAmountForUpgrade", _cardsAmountForUpgrade);
    f("WineCoinAmountForUpgrade", _wineCoinAmountForUpgrade);
    f("ViewTemplate", _viewTemplate);
    f("IndexSkin", _indexSkin);
    f("CardResource", _cardResource);
}

void ProductionManagerConfig::Describe(engine::Fields& f) {
    // The base call describes the shared fields, such as metadata and upgrade prices; without it
    // this kind would describe only its bonus.
    ManagerConfig::Describe(f);
    f("IncomeMultiplier", _incomeMultiplier);
}

void SalesManagerConfig::Describe(engine::Fields& f) {
    ManagerConfig::Describe(f);
    f("Bonus", _bonus);
    f("BonusType", _bonusType);
}

void TransportManagerConfig::Describe(engine::Fields& f) {
    ManagerConfig::Describe(f);
    f("SpeedMultiplier", _speedMultiplier);
    f("CapacityBonus", _capacityBonus);
}

void WarehouseManagerConfig::Describe(engine::Fields& f) {
    ManagerConfig::Describe(f);
    f("CapacityBonus", _capacityBonus);
}

}  // namespace game::managers
