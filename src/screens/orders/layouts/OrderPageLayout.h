#pragma once

#include "core/layouts/Layout.h"
#include "core/widgets/ShopLayout.h"

namespace screens::orders::layouts {

/// One tab of the orders window: it shows and hides by switching its object.
class OrderPageLayout : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    void Show() override { SetSceneObjectActive(true); }
    void Hide() override { SetSceneObjectActive(false); }
};

}  // namespace screens::orders::layouts
