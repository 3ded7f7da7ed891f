#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/layouts/ObjectInterfaces.h"
#include "core/references/UnifiedContainer.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneTemplate.h"

namespace core::layouts {

/// A style's template: a template asset whose root carries the layout. `Result` is that layout as the template
/// holds it (a prototype: its exact type says which styles it serves; it is never used as a live layout).
class LayoutInterfaceContainer : public references::IUnifiedContainer<ILayout> {
public:
    const engine::SceneTemplate* Template() const { return dynamic_cast<engine::SceneTemplate*>(ObjectField.Get()); }

    void Describe(engine::Fields& f);

protected:
    ILayout* Find(engine::Asset* object) override;
};

/// One way of drawing a layout type: its name, its template and how many copies to keep made in advance.
struct Style {
    std::string name;
    LayoutInterfaceContainer _layout;
    std::int32_t poolSize = 0;

    ILayout* Layout() { return _layout.Result(); }

    void Describe(engine::Fields& f) {
        f("name", name);
        f("_layout", _layout);
        f("poolSize", poolSize);
    }
};

/// A configuration asset that lists styles; every one under the styles folder is read at start.
class LayoutStylesConfig : public engine::Asset {
public:
    std::vector<Style>& Styles() { return _styles; }

    void Describe(engine::Fields& f) override { f("_styles", _styles); }

private:
    std::vector<Style> _styles;
};

}  // namespace core::layouts
