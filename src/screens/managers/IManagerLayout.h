#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"

namespace screens::managers {

/// Where a manager's layout is drawn: a card of the managers shop, a card of a lootbox's rewards, or the upgrade
/// window. Some parts behave differently in each.
enum class DrawType : int { ShopItem = 0, LootBoxItem = 1, UpgradeItem = 2 };

/// A part of the interface that shows one manager.
class IManagerLayout {
public:
    virtual ~IManagerLayout() = default;
    virtual void Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                            DrawType drawType) = 0;
};

/// A number as the manager views print it: the shortest decimal text that reads back as the same number, with the
/// culture's separator.
std::string PlainNumber(double value, const core::formatting::DoubleExtensions& format);

}  // namespace screens::managers
