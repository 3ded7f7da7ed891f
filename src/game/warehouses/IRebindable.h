#pragma once

namespace game::warehouses {

/// A stock point's installer that a building place switches with its building: `Rebind` when the building is shown
/// again (its service registers anew), `Wipe` when the building goes (its registry entry is emptied).
class IRebindable {
public:
    virtual ~IRebindable() = default;
    virtual void Rebind() = 0;
    virtual void Wipe() = 0;
};

}  // namespace game::warehouses
