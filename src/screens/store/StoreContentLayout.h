#pragma once

#include <string>
#include <vector>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ShopLayout.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/SignalBus.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "game/store/StoreConfig.h"
#include "game/tutorial/FTUEContainer.h"
#include "screens/shop/ManagerItemsSectionLayout.h"
#include "screens/store/StoreItemLayout.h"

namespace screens::store {

/// How one group of the catalogue is drawn: whether its items light their highlight effects, and its header's
/// colour (hex text).
struct GroupDrawSettings {
    bool DrawEffects = false;
    std::string HeaderColor;

    void Describe(engine::Fields& f) {
        f("DrawEffects", DrawEffects);
        f("HeaderColor", HeaderColor);
    }
};

/// The store's list: a titled section a group of the catalogue, in its order, with an item an offer, built once
/// when the content first starts. A group of three offers or fewer sits on the smaller background. Every processed
/// payment of an item is announced on the signal bus, and has every item look again at what its offer would give.
class StoreContentLayout : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    static constexpr std::size_t HalfBackMaxOffers = 3;

    void Show() override { SetSceneObjectActive(true); }
    void Hide() override { SetSceneObjectActive(false); }

    /// Builds the sections; a second call builds nothing.
    void Build();
    const std::vector<StoreItemLayout*>& Items() const { return _items; }
    const std::vector<shop::ManagerItemsSectionLayout*>& Sections() const { return _sections; }
    const std::vector<GroupDrawSettings>& DrawSettings() const { return _groupDrawSettingsList; }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    void OnPaymentProcessed(const game::store::payments::PaymentData& data);

    engine::AssetRef<const engine::SceneTemplate> _sectionTemplate;
    engine::AssetRef<const engine::SceneTemplate> _storeItemTemplate;
    engine::AssetRef<game::store::StoreConfig> _storeConfig;
    std::string _halfBack;
    std::vector<GroupDrawSettings> _groupDrawSettingsList;

    core::layouts::ILayoutBuilderService* _layoutBuilder = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    game::tutorial::FTUEContainer* _ftueContainer = nullptr;
    bool _built = false;
    std::vector<shop::ManagerItemsSectionLayout*> _sections;
    std::vector<StoreItemLayout*> _items;
};

/// Builds the store's list as its context starts, so that the list stands before the window first shows.
class StoreContentBuilder : public engine::IInitializable {
public:
    ENGINE_INJECT(StoreContentBuilder(StoreContentLayout& content)) : _content(content) {}
    void Initialize() override { _content.Build(); }

private:
    StoreContentLayout& _content;
};

/// On the store's list: gives it a context of its own in which it is built.
class StoreContentInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_layout", _layout); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<StoreContentLayout> _layout;
};

/// The store window's root: it shows its content when it starts.
class StoreLayout : public core::layouts::Layout {
public:
    StoreContentLayout* Content() const { return _tabContentContainer.Get(); }

    void Describe(engine::Fields& f) override { f("tabContentContainer", _tabContentContainer); }
    void Start() override {
        if (_tabContentContainer) {
            _tabContentContainer->Show();
        }
    }

private:
    engine::Ref<StoreContentLayout> _tabContentContainer;
};

}  // namespace screens::store
