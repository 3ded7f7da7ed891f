#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

/// The interface's own kinds of component, tagged by their constructors on `Component::Kinds`. The layout and the
/// drawing passes look at every interface object every frame; they find these by a bit test, where a cast that
/// fails on every other component would cost more than the rest of the pass.
namespace kinds {
constexpr std::uint32_t Rect = 1U << 0U;
constexpr std::uint32_t Graphic = 1U << 1U;
constexpr std::uint32_t CanvasGroup = 1U << 2U;
constexpr std::uint32_t Mask = 1U << 3U;
constexpr std::uint32_t LayoutGroup = 1U << 4U;
constexpr std::uint32_t ContentSizeFitter = 1U << 5U;
constexpr std::uint32_t AspectRatioFitter = 1U << 6U;
/// Every `ILayoutElement` component tags itself with this, so that a layout finds them without casting the others.
constexpr std::uint32_t LayoutElement = 1U << 7U;
constexpr std::uint32_t Canvas = 1U << 8U;
}  // namespace kinds

/// Whether the component is a `T`, one of the tagged classes above (each names its bit as `T::Kind`).
template <class T>
T* AsKind(Component* component) {
    return component && (component->Kinds() & T::Kind) != 0 ? static_cast<T*>(component) : nullptr;
}

/// The first component of the object that is a `T`, enabled or not, as `GetComponent<T>` finds it.
template <class T>
T* FirstOfKind(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* found = AsKind<T>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
