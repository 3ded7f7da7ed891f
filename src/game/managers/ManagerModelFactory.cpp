#include "game/managers/ManagerModelFactory.h"

#include "game/managers/ManagerCaretaker.h"
#include "game/managers/ManagerController.h"
#include "game/managers/ManagerView.h"
#include "game/managers/SalesManagerModel.h"
#include "game/managers/SkinChanger.h"

namespace game::managers {

ManagerModelFactory::ManagerModelFactory(ManagerConfig& config, core::startup::ICreator& creator,
                                         ManagersContainer& managers)
    : _config(config), _creator(creator), _managers(managers) {}

std::unique_ptr<ManagerModel> ManagerModelFactory::CreateModel() {
    if (auto* production = dynamic_cast<ProductionManagerConfig*>(&_config)) {
        return _creator.Instantiate<ProductionManagerModel>(*production);
    }
    if (auto* transport = dynamic_cast<TransportManagerConfig*>(&_config)) {
        return _creator.Instantiate<TransportManagerModel>(*transport);
    }
    if (auto* warehouse = dynamic_cast<WarehouseManagerConfig*>(&_config)) {
        return _creator.Instantiate<WarehouseManagerModel>(*warehouse);
    }
    if (auto* sales = dynamic_cast<SalesManagerConfig*>(&_config)) {
        return SaleManagerModelFactory(_creator).Create(*sales);
    }
    throw engine::InjectionError("no manager model for the configuration \"" + _config.Path() + "\" of kind " +
                                 engine::TypeNameOf(typeid(_config)));
}

std::unique_ptr<IManagerModel> ManagerModelFactory::Create() {
    std::unique_ptr<ManagerModel> model = CreateModel();
    IManagerModel& managerModel = *model;
    model->Keep(_creator.Instantiate<ManagerCaretaker>(managerModel));

    const engine::SceneTemplate* viewTemplate = _config.ViewTemplate();
    if (!viewTemplate) {
        throw engine::InjectionError("the manager configuration \"" + _config.Path() + "\" names no character");
    }
    engine::SceneObject& character = _creator.InstantiatePrefab(*viewTemplate, nullptr);
    auto* view = character.GetComponent<ManagerView>();
    if (!view) {
        throw engine::InjectionError("the character \"" + viewTemplate->Path() + "\" of \"" + _config.Path() +
                                     "\" has no ManagerView on its root");
    }
    if (auto* skins = character.GetComponentInChildren<SkinChanger>(true)) {
        skins->SetSkinIndex(_config.IndexSkin());
    }
    model->Keep(_creator.Instantiate<ManagerController>(managerModel, *view));

    _managers.Add(managerModel, _config);
    return model;
}

}  // namespace game::managers
