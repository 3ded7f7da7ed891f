/*
 * Hides every child of the component's object, then shows the one at the stored index. With no
 * children the index stays stored as given, unclamped.
 */
#include "game/managers/SkinChanger.h"

#include "engine/scene/SceneObject.h"

namespace game::managers {

int SkinChanger::SkinCount() const { return static_cast<int>(GetTransform().Children().size()); }

void SkinChanger::SetSkinIndex(int index) {
    _skinIndex = index;
    const auto& skins = GetTransform().Children();
    const int count = static_cast<int>(skins.size());
    for (engine::Transform* skin : skins) {
        skin->Object().SetActive(false);
    }
    if (count == 0) {
        return;
    }
    // With three skins, 7 is stored as 2 and -4 as 0.
    if (_skinIndex >= count) {
        _skinIndex = count - 1;
    } else if (_skinIndex <= 0) {
        _skinIndex = 0;
    }
    skins[static_cast<std::size_t>(_skinIndex)]->Object().SetActive(true);
}

}  // namespace game::managers
