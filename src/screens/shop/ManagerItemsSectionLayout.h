#pragma once

#include "core/layouts/Layout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Panel.h"
#include "screens/shop/HeaderLayout.h"

namespace screens::shop {

/// A titled section of a shop list: its header, the layout that receives its items, and the background behind
/// both. Shops with sections of cards build one a group.
class ManagerItemsSectionLayout : public core::layouts::Layout {
public:
    HeaderLayout* Header() const { return _header.Get(); }
    core::layouts::Layout* ContainerRoot() const { return _containerRoot.Get(); }
    engine::ui::Panel* BackImage() const { return _backImage.Get(); }

    void Describe(engine::Fields& f) override {
        f("HeaderLayout", _header);
        f("ContainerRoot", _containerRoot);
        f("BackImage", _backImage);
    }

private:
    engine::Ref<HeaderLayout> _header;
    engine::Ref<core::layouts::Layout> _containerRoot;
    engine::Ref<engine::ui::Panel> _backImage;
};

}  // namespace screens::shop
