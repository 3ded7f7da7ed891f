#pragma once

#include <string>

#include "core/IKeyHolder.h"

namespace game::production {

/// What a prestige level shows of a building it unlocks: its name and icon, and the key under which the building is
/// saved (empty for an entry that only announces a new section).
class IForPrestigeConfig : public core::IKeyHolder {
public:
    virtual const std::string& GetSprite() const = 0;
    virtual std::string GetName() const = 0;
};

}  // namespace game::production
