#pragma once

#include <string>

#include "core/ICountable.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/resources/ResourceConfig.h"
#include "engine/container/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/Products.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace screens::store {

/// An amount with its resource's icon, on the plate above a store item.
class ResourcePlateLayout : public core::layouts::Layout {
public:
    void UpdateView(const core::resources::IResourceConfig& resource, double value);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<engine::ui::Text> _valueText;
    engine::Ref<engine::ui::Image> _iconImg;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

/// The top of a store item: either a name, or a plate with an amount.
class StoreItemHeaderLayout : public core::layouts::Layout {
public:
    void SetMode(bool showHeader);
    void UpdateHeaderView(const std::string& text);
    void UpdateResourcePlateView(const core::resources::IResourceConfig& resource, double value);

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::ui::Text> _headerLabel;
    engine::Ref<ResourcePlateLayout> _withResourcePlateLayout;
};

/// The caption under a time machine.
class ResourceTextItemLayout : public core::layouts::Layout {
public:
    void Initialize(const game::store::TimeMachineProductConfig& product);

    void Describe(engine::Fields& f) override { f("label", _label); }

private:
    engine::Ref<engine::ui::Text> _label;
};

/// A count shown as "x3", redrawn whenever it changes; hidden until it is given something to count.
class Counter : public core::layouts::Layout {
public:
    void Initialize(core::ICountable& countable);

    void Describe(engine::Fields& f) override { f("label", _label); }

private:
    void Show();

    engine::Ref<engine::ui::Text> _label;
    core::ICountable* _countable = nullptr;
};

/// How many of one resource the wallet holds, as a whole count.
class ResourcesCount : public core::ICountable, public engine::Owner {
public:
    ENGINE_INJECT(ResourcesCount(game::wallet::PlayerResourcesModel& wallet,
                                 const core::resources::IResourceConfig& resource))
        : _wallet(wallet), _resource(resource) {}

    void Initialize();
    engine::Event<>& Updated() override { return _updated; }
    int GetIntValue() const override;

private:
    game::wallet::PlayerResourcesModel& _wallet;
    const core::resources::IResourceConfig& _resource;
    engine::Event<> _updated;
};

}  // namespace screens::store
