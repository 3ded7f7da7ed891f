#pragma once

#include "engine/container/Container.h"
#include "game/warehouses/IRebindable.h"

namespace game::warehouses {

/// What every stock point's installer does when its building comes and goes. Both steps go through a service newly
/// made in the installer's own scope: `Rebind` puts it in the registry in place of whatever the holder has;
/// `Wipe` puts the stock point's promised units back in stock, frees its booked space, and empties the holder (the
/// configuration stays registered). Promises left by the building that went are thereby settled before the next
/// one starts, without a later service undoing a live route's promise. Each call before the scope is installed
/// does nothing.
class RebindableStockPoint : public IRebindable {
public:
    void Rebind() override;
    void Wipe() override;

protected:
    /// The scope that the installer binds the stock point's service into.
    void RememberScope(engine::Container& container) { _scope = &container; }

private:
    engine::Container* _scope = nullptr;
};

}  // namespace game::warehouses
