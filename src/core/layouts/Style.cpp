#include "core/layouts/Style.h"

#include "engine/assets/Assets.h"

namespace core::layouts {

void LayoutInterfaceContainer::Describe(engine::Fields& f) {
    IUnifiedContainerBase::Describe(f);
    // The template's root is known once the templates it uses are read; a style reads it at once so that a
    // broken template fails the start, naming its file.
    if (f.Reading() && f.AssetStore() != nullptr) {
        if (const engine::SceneTemplate* source = Template()) {
            source->Prepare(*f.AssetStore());
        }
    }
}

ILayout* LayoutInterfaceContainer::Find(engine::Asset* object) {
    const auto* source = dynamic_cast<engine::SceneTemplate*>(object);
    if (source == nullptr || source->Resolved().empty()) {
        return nullptr;
    }
    for (const auto& component : source->Resolved().front()->components) {
        if (auto* layout = dynamic_cast<ILayout*>(component.get())) {
            return layout;
        }
    }
    return nullptr;
}

}  // namespace core::layouts
