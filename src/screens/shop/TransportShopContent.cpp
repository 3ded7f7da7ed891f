/*
 * Sets up the transport tab and fills it. The installer checks its references, packs the templates
 * into a row factory and binds the factory, the content and the presenter. The presenter's
 * Initialize then sorts the known systems by type and has the factory build rows for each under
 * the content.
 */
#include "screens/shop/TransportShopContent.h"

#include <string>
#include <vector>

#include "core/layouts/ILayoutBuilderService.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/tutorial/FTUEContainer.h"

namespace screens::shop {

using game::transport::TransportSystemModel;
using game::transport::TransportType;

void TransportShopContentPresenter::Initialize() {
    // Two lists are gathered first because the systems may come mixed. Loader, truck, truck is
    // built as truck, truck, loader: three rows for each truck and two for the loader, eight in
    // all.
    std::vector<TransportSystemModel*> trucks;
    std::vector<TransportSystemModel*> loaders;
    for (game::transport::ITransportSystemModel* system : _models.Models()) {
        // The factory needs the concrete model, so other implementations of the interface are
        // passed over.
        auto* model = dynamic_cast<TransportSystemModel*>(system);
        if (model == nullptr) {
            continue;
        }
        if (model->Type() == TransportType::Truck) {
            trucks.push_back(model);
        } else if (model->Type() == TransportType::Loader) {
            loaders.push_back(model);
        }
    }
    if (_diagnostics) {
        _diagnostics->Log("count = " + std::to_string(trucks.size()));
        _diagnostics->Log("count = " + std::to_string(loaders.size()));
    }
    for (TransportSystemModel* truck : trucks) {
        _factory.Create(*truck, _root);
    }
    for (TransportSystemModel* loader : loaders) {
        _factory.Create(*loader, _root);
    }
}

void TransportShopContentInstaller::Describe(engine::Fields& f) {
    f("_layout", _layout);
    f("_truckInfoLayoutTemplate", _truckInfoLayoutTemplate);
    f("_truckUpgradeLayoutTemplate", _truckUpgradeLayoutTemplate);
    f("_headerLayoutTemplate", _headerLayoutTemplate);
    f("_loaderUpgradeLayout", _loaderUpgradeLayout);
}

void TransportShopContentInstaller::InstallBindings(engine::Container& container) {
    // Tested before the references are dereferenced below, so an incomplete installer fails with
    // an error that names its scene object.
    if (!_layout || !_truckInfoLayoutTemplate || !_truckUpgradeLayoutTemplate || !_headerLayoutTemplate ||
        !_loaderUpgradeLayout) {
        throw engine::InjectionError("TransportShopContentInstaller on " + engine::ScenePath(Object()) +
                                     " needs its content and its four row templates");
    }
    auto& layoutBuilder = container.Resolve<core::layouts::ILayoutBuilderService>();
    // Optional: when it is null the factory still adds focus components, but does not construct
    // them with a container.
    auto* ftueContainer = container.TryResolve<game::tutorial::FTUEContainer>();
    // The four members share one type and are matched by position, so a swapped pair would still
    // compile. They are references, so the templates must outlive the factory.
    const TransportRowTemplates templates{*_truckInfoLayoutTemplate, *_truckUpgradeLayoutTemplate,
                                          *_headerLayoutTemplate, *_loaderUpgradeLayout};
    container.Bind<TransportItemLayoutFactory>()
        .FromValue(TransportItemLayoutFactory(layoutBuilder, templates, ftueContainer))
        .NonLazy();
    container.Bind<TransportShopContent>().FromInstance(*_layout);
    container.Bind<TransportShopContentPresenter>().NonLazy();
}

}  // namespace screens::shop
