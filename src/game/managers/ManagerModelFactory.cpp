/*
 * Builds a manager in a fixed order: model, caretaker, character, controller, registry entry. The
 * configuration picks the model's kind by double dispatch through ModelChoice, and a missing
 * model, character or view ends the build with an InjectionError. The caretaker and controller are
 * handed to the model, which keeps them alive.
 */
#include "game/managers/ManagerModelFactory.h"

#include "game/managers/ManagerCaretaker.h"
#include "game/managers/ManagerController.h"
#include "game/managers/ManagerView.h"
#include "game/managers/SalesManagerModel.h"
#include "game/managers/SkinChanger.h"

namespace game::managers {

namespace {

/// Makes the model of the configuration's kind through the building's creator. A kind without a model of its own
/// leaves none.
class ModelChoice : public IManagerConfigVisitor {
public:
    explicit ModelChoice(core::startup::ICreator& creator) : _creator(creator) {}

    // Leaves Model null, which CreateModel turns into an exception.
    void OnManager(const ManagerConfig& /*config*/) override {}
    void OnProduction(const ProductionManagerConfig& config) override {
        Model = _creator.Instantiate<ProductionManagerModel>(config);
    }
    void OnTransport(const TransportManagerConfig& config) override {
        Model = _creator.Instantiate<TransportManagerModel>(config);
    }
    void OnWarehouse(const WarehouseManagerConfig& config) override {
        Model = _creator.Instantiate<WarehouseManagerModel>(config);
    }
    void OnSales(const SalesManagerConfig& config) override {
        // Sales managers differ further by bonus type, so a second factory picks the class.
        Model = SaleManagerModelFactory(_creator).Create(config);
    }

    std::unique_ptr<ManagerModel> Model;

private:
    core::startup::ICreator& _creator;
};

}  // namespace

ManagerModelFactory::ManagerModelFactory(ManagerConfig& config, core::startup::ICreator& creator,
                                         ManagersContainer& managers)
    : _config(config), _creator(creator), _managers(managers) {}

std::unique_ptr<ManagerModel> ManagerModelFactory::CreateModel() {
    // Accept calls back the one handler that fits the configuration, and the result is then read
    // from choice.Model.
    ModelChoice choice(_creator);
    _config.Accept(choice);
    if (!choice.Model) {
        throw engine::InjectionError("no manager model for the configuration \"" + _config.Path() + "\" of kind " +
                                     engine::TypeNameOf(typeid(_config)));
    }
    return std::move(choice.Model);
}

std::unique_ptr<IManagerModel> ManagerModelFactory::Create() {
    std::unique_ptr<ManagerModel> model = CreateModel();
    // Refers to the heap object and not to the pointer, so it stays valid for the companions and
    // the registry when the unique_ptr is returned.
    IManagerModel& managerModel = *model;
    // Comes before the controller, so the saved level is already restored when the controller's
    // constructor first decides whether the character shows.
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

    // Last, because Add raises OnDataAdded at once: listeners get a finished manager, and a build
    // that threw earlier leaves no pointer to a destroyed model in the registry.
    _managers.Add(managerModel, _config);
    return model;
}

}  // namespace game::managers
