#pragma once

namespace game::production {

/// A building's manager as its revenue sees it: hired above level 0, and the income factor of its level. Only a
/// production manager gives one; a building without one passes none.
class IIncomeManager {
public:
    virtual ~IIncomeManager() = default;
    virtual int Level() const = 0;
    virtual float IncomeMultiplier() const = 0;
};

/// Prestige as revenue sees it: the factor on every reward at the current prestige level.
class IPrestigeMultiplier {
public:
    virtual ~IPrestigeMultiplier() = default;
    virtual double GetMultiplier() const = 0;
};

}  // namespace game::production
