/*
 * Lays a group out at once by passing its own rectangle to the interface system of the scene its
 * object belongs to. The other two functions are built on that single rebuild.
 */
#include "core/extensions/LayoutGroupExtension.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace core::extensions {

void ForceRebuild(engine::ui::LinearLayoutGroup& group) {
    auto* rect = group.Object().GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    group.Object().GetScene().Services().ui.RebuildImmediate(*rect);
}

void ForceRebuildWithChildren(engine::ui::LinearLayoutGroup& group) {
    ForceRebuild(group);
    for (engine::ui::LinearLayoutGroup* inner :
         group.Object().GetComponentsInChildren<engine::ui::LinearLayoutGroup>(true)) {
        ForceRebuild(*inner);
    }
}

void Disable(engine::ui::LinearLayoutGroup& group) {
    // The rebuild has to come first: once the group is off, the children stay where this last
    // layout put them.
    ForceRebuild(group);
    group.SetEnabled(false);
}

}  // namespace core::extensions
