#pragma once

#include "engine/scene/Component.h"

namespace game::managers {

/// Dresses a character in one of its skins: the skins are the direct children of this component's object, hidden
/// ones included, in their order, and exactly one of them is shown. An index past either end shows the nearest
/// skin and is stored as that skin's index.
class SkinChanger : public engine::Component {
public:
    int SkinIndex() const { return _skinIndex; }
    int SkinCount() const;
    void SetSkinIndex(int index);

    void Describe(engine::Fields& f) override { f("_skinIndex", _skinIndex); }

private:
    int _skinIndex = 0;
};

}  // namespace game::managers
