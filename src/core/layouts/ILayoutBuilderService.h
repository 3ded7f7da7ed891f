#pragma once

#include <string>
#include <typeinfo>

#include "core/layouts/ObjectInterfaces.h"
#include "engine/scene/SceneTemplate.h"

namespace core::layouts {

/// Builds layouts and puts them under a parent layout: item layouts from templates that configuration hands over,
/// window layouts by type and style. Failures are logged with their context and raised to the caller; the parent's
/// child list is then as it was.
class ILayoutBuilderService {
public:
    virtual ~ILayoutBuilderService() = default;

    virtual ILayout& BuildLayout(ILayout& rootLayout, const engine::SceneTemplate& source) = 0;
    virtual ILayout& BuildLayoutOfType(ILayout& rootLayout, const std::type_info& type, const std::string& style) = 0;

    /// A copy of the template (never pooled) under `rootLayout`, as `T`; null when its root layout is no `T`.
    template <class T>
    T* BuildLayout(ILayout& rootLayout, const engine::SceneTemplate& source) {
        return dynamic_cast<T*>(&BuildLayout(rootLayout, source));
    }
    /// A layout of exactly type `T` in the named style (pooled when the style has a pool) under `rootLayout`.
    template <class T>
    T& BuildLayoutOfType(ILayout& rootLayout, const std::string& style) {
        return dynamic_cast<T&>(BuildLayoutOfType(rootLayout, typeid(T), style));
    }
};

}  // namespace core::layouts
