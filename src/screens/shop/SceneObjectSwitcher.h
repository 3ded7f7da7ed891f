#pragma once

#include "engine/scene/Component.h"

namespace screens::shop {

/// Shows one of its object's children and hides the others: a shop row's states (locked, built, for sale) are
/// children of one object, of which one is seen at a time.
class SceneObjectSwitcher : public engine::Component {
public:
    /// Activates the child at `index` and deactivates every other; an index past the children hides them all.
    void Switch(int index);
    int Current() const { return _current; }

private:
    int _current = -1;
};

}  // namespace screens::shop
