#pragma once

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "screens/orders/layouts/CurrentOrderLayouts.h"
#include "screens/orders/layouts/NewOrderLayouts.h"
#include "screens/orders/layouts/StorageLayouts.h"

namespace screens::orders::layouts {

/// Order panels that content may still be laid out with but that no view fills: the orders window shows its faces
/// through the manual, execution and queue panels instead.

/// A wait face standing on its own.
class ManualWaitOrderLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override { f("WaitOrderLayout", WaitOrderLayout); }

    engine::Ref<layouts::OrderWaitLayout> WaitOrderLayout;
};

/// Every order face and the storage panel on one full-screen page.
class FullScreenOrderLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override {
        f("ButtonClose", ButtonClose);
        f("OrderWaitLayout", OrderWaitLayout);
        f("OrderLayout", OrderLayout);
        f("NewOrderLayout", NewOrderLayout);
        f("StorageLayout", StorageLayout);
    }

    engine::Ref<core::widgets::ButtonLayout> ButtonClose;
    engine::Ref<layouts::OrderWaitLayout> OrderWaitLayout;
    engine::Ref<layouts::OrderLayout> OrderLayout;
    engine::Ref<layouts::NewOrderLayout> NewOrderLayout;
    engine::Ref<layouts::StorageLayout> StorageLayout;
};

/// A pool of revenue rows, handed out as the storage panel's rows are.
class RevenueLayoutRoot : public StorageRootLayout {};

/// Grouping objects, each only a place in the tree.
class OtherResourceRootLayout : public core::layouts::Layout {};
class ContainerRootLayout : public core::layouts::Layout {};
class Container2RootLayout : public core::layouts::Layout {};
class Container3RootLayout : public core::layouts::Layout {};

}  // namespace screens::orders::layouts
