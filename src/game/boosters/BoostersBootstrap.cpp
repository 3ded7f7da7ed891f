/*
 * Sets up a scene's boosters: the installer binds the factory, `Construct` receives it, and
 * `Start` creates the boosters now or once the scenes have loaded. Creation is driven by an event:
 * `CreateBoosters` only asks the factory for each model, and `OnBoosterCreated` starts its runner
 * and attaches its view.
 */
#include "game/boosters/BoostersBootstrap.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/boosters/BoosterKinds.h"

namespace game::boosters {

void BoostersInstaller::InstallBindings(engine::Container& container) {
    container.Bind<BoosterFactory>().NonLazy();
    // A scene without order slots still has its sale, which then switches nothing.
    if (!container.HasBinding<orders::OrderContainer>()) {
        container.Bind<orders::OrderContainer>().FromNull();
    }
}

void BoostersBootstrap::Describe(engine::Fields& f) {
    f("wineCarConfig", _wineCarConfig);
    f("investorConfig", _investorConfig);
    f("speedUpConfig", _speedUpConfig);
    f("saleConfig", _saleConfig);
    f("wineCarWarehouseConfig", _wineCarWarehouseConfig);
    f("saleWarehouseConfig", _saleWarehouseConfig);
}

void BoostersBootstrap::Inject(engine::Container& container) { container.Call(*this, &BoostersBootstrap::Construct); }

void BoostersBootstrap::Construct(BoosterFactory& boosterFactory,
                                  core::startup::CheckLoadingAllSceneService* scenesLoaded) {
    _boosterFactory = &boosterFactory;
    _scenesLoaded = scenesLoaded;
}

// Builds the condition on one warehouse. With the limit at 50, `greater` false holds at 50 percent
// and below, true at 50 and above, so at exactly 50 both hold. A missing warehouse is reported
// here, when its booster is about to be made, as `Start` checks only the factory and the four
// booster configurations.
std::shared_ptr<IConditionChecker> BoostersBootstrap::Fullness(const warehouses::WarehouseConfigSO* warehouse,
                                                               bool greater) const {
    if (warehouse == nullptr) {
        throw std::runtime_error("the boosters on " + engine::ScenePath(Object()) + " need both watched warehouses");
    }
    return std::make_shared<WarehouseFullnessChecker>(
        _boosterFactory->Creator().GetContainer().Resolve<warehouses::ContainerWarehouseServices>(), *warehouse,
        FullnessPercentage, greater);
}

void BoostersBootstrap::Start() {
    if (_boosterFactory == nullptr || !_wineCarConfig || !_investorConfig || !_speedUpConfig || !_saleConfig) {
        throw std::runtime_error("the boosters on " + engine::ScenePath(Object()) +
                                 " need their factory and four configurations");
    }
    // Without a loading service there is nothing to wait for, and the boosters are made at once.
    if (_scenesLoaded != nullptr && !_scenesLoaded->IsLoaded()) {
        _scenesLoaded->OnLoadedScenes.Subscribe(*this, [this] {
            // Unsubscribes first, so that a further loading event cannot make a second set of
            // boosters.
            _scenesLoaded->OnLoadedScenes.Unsubscribe(*this);
            CreateBoosters();
        });
        return;
    }
    CreateBoosters();
}

void BoostersBootstrap::CreateBoosters() {
    // Must come before the first `Create`: a booster made earlier would be neither run nor given
    // its view.
    _boosterFactory->OnCreate.Subscribe(*this, &BoostersBootstrap::OnBoosterCreated);
    _boosterFactory->Create<WineCarBoosterModel>({Fullness(_wineCarWarehouseConfig.Get(), false)}, *_wineCarConfig);
    // An empty list sets no condition, so this booster has no warehouse to wait for.
    _boosterFactory->Create<SpeedUpBoosterModel>({}, *_speedUpConfig);
    _boosterFactory->Create<VipInvestorBoosterModel>({}, *_investorConfig);
    _boosterFactory->Create<SaleBoosterModel>({Fullness(_saleWarehouseConfig.Get(), true)}, *_saleConfig);
}

void BoostersBootstrap::OnBoosterCreated(BoosterContainer& container) {
    // Run before the view is looked for, so a booster without a view template goes through its
    // states all the same.
    container.Runner().Run();
    const engine::SceneTemplate* view = container.Config().ViewTemplate();
    if (view == nullptr) {
        return;
    }
    engine::SceneObject& made = container.Creator().InstantiatePrefab(*view, &GetTransform());
    IBoosterView* boosterView = made.GetComponentInChildren<IBoosterView>(true);
    // Having no template is allowed, but a template that holds no `IBoosterView` is a setup error
    // and throws.
    if (boosterView == nullptr) {
        throw std::runtime_error("the scene view " + view->Path() + " of the booster " +
                                 container.Config().Metadata().Key + " shows no booster");
    }
    container.Bind([boosterView](engine::Container& c) { c.Bind<IBoosterView>().FromInstance(*boosterView); });
    container.BindView([boosterView](engine::Container&) -> IBoosterView& { return *boosterView; });
}

}  // namespace game::boosters
