/*
 * Builds the store's list from the catalogue and relays the payment results of its items. Inject
 * has to run before Build, which returns without marking itself done while the layout builder, the
 * config or a template is absent, so that a later call can still build. Build keeps plain pointers
 * to the sections and items it makes, and the payment handler walks those items before it fires
 * the bus signal. The installer binds the list together with a builder object whose Initialize
 * calls Build.
 */
#include "screens/store/StoreContentLayout.h"

#include <stdexcept>

#include "engine/assets/Colour.h"
#include "engine/container/Container.h"
#include "engine/scene/ScenePath.h"

namespace screens::store {

void StoreContentLayout::Describe(engine::Fields& f) {
    f("sectionTemplate", _sectionTemplate);
    f("storeItemTemplate", _storeItemTemplate);
    f("storeConfig", _storeConfig);
    f("halfBack", _halfBack);
    f("groupDrawSettingsList", _groupDrawSettingsList);
}

// Only the layout builder is required. The signal bus and the tutorial container may be null, and
// the code that uses them allows for that.
void StoreContentLayout::Inject(engine::Container& container) {
    _layoutBuilder = &container.Resolve<core::layouts::ILayoutBuilderService>();
    _signalBus = container.TryResolve<engine::SignalBus>();
    _ftueContainer = container.TryResolve<game::tutorial::FTUEContainer>();
}

void StoreContentLayout::Build() {
    if (_built || !_storeConfig || !_sectionTemplate || !_storeItemTemplate || _layoutBuilder == nullptr) {
        return;
    }
    // Set before the loop, so a call made after one of the throws below returns at once.
    _built = true;
    const std::vector<const game::store::OffersGroupConfig*> groups = _storeConfig->Groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const game::store::OffersGroupConfig& group = *groups[g];
        // A group beyond the end of the settings list gets the defaults: with two settings, the
        // group at g = 2 has effects off and an empty header colour.
        const GroupDrawSettings settings =
            g < _groupDrawSettingsList.size() ? _groupDrawSettingsList[g] : GroupDrawSettings{};
        auto* section = _layoutBuilder->BuildLayout<shop::ManagerItemsSectionLayout>(*this, *_sectionTemplate);
        if (section == nullptr) {
            throw std::runtime_error("the store section template " + _sectionTemplate->Path() +
                                     " has no ManagerItemsSectionLayout at its root");
        }
        _sections.push_back(section);
        if (shop::HeaderLayout* header = section->Header()) {
            header->SetTitle(group.Title());
            header->SetDescription(group.Description());
            header->SetBackgroundColor(settings.HeaderColor);
        }
        const std::vector<const game::store::OfferConfig*> offers = group.Offers();
        if (offers.size() <= HalfBackMaxOffers && section->BackImage() != nullptr) {
            // Giving both ends of the gradient one colour makes a flat fill. Text that does not
            // parse leaves the template's background.
            if (const auto colour = engine::ParseColour(_halfBack)) {
                section->BackImage()->SetGradient(*colour, *colour);
            }
        }
        core::layouts::Layout* root = section->ContainerRoot() != nullptr ? section->ContainerRoot() : section;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            auto* item = _layoutBuilder->BuildLayout<StoreItemLayout>(*root, *_storeItemTemplate);
            if (item == nullptr) {
                throw std::runtime_error("the store item template " + _storeItemTemplate->Path() +
                                         " has no StoreItemLayout at its root");
            }
            // The offer's position picks its effect, so the third offer passes 2, while -1 lights
            // none.
            item->Initialize(*offers[i], settings.DrawEffects ? static_cast<int>(i) : -1,
                             [this](const game::store::payments::PaymentData& data) { OnPaymentProcessed(data); });
            item->AddUiFocus(offers[i]->Id(), _ftueContainer);
            _items.push_back(item);
        }
    }
}

// Runs for failed payments as well, since the success flag is only passed on. Items refresh first,
// so listeners on the bus find them up to date.
void StoreContentLayout::OnPaymentProcessed(const game::store::payments::PaymentData& data) {
    // One grant may leave another offer with nothing to give (a longer advert-free period over a shorter one).
    for (StoreItemLayout* item : _items) {
        item->Refresh();
    }
    if (_signalBus != nullptr && _signalBus->Declared<game::store::payments::OnPaymentProcessedSignal>()) {
        _signalBus->Fire(game::store::payments::OnPaymentProcessedSignal{data});
    }
}

void StoreContentInstaller::InstallBindings(engine::Container& container) {
    if (!_layout) {
        throw engine::InjectionError("StoreContentInstaller on " + engine::ScenePath(Object()) + " needs its list");
    }
    container.Bind<StoreContentLayout>().FromInstance(*_layout);
    container.Bind<StoreContentBuilder>().NonLazy();
}

}  // namespace screens::store
