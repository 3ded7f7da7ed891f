/*
 * Walks the object's children and activates the one whose position equals the index, so -1 matches
 * none of them.
 */
#include "screens/shop/SceneObjectSwitcher.h"

#include "engine/scene/SceneObject.h"

namespace screens::shop {

void SceneObjectSwitcher::Switch(int index) {
    _current = index;
    const auto& children = GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->Object().SetActive(static_cast<int>(i) == index);
    }
}

}  // namespace screens::shop
