#pragma once

namespace core {

/// Anything that has a level: productions and their records, prestige, winery buildings.
class ILevelOwner {
public:
    virtual ~ILevelOwner() = default;
    virtual int GetLevel() const = 0;
};

}  // namespace core
