/*
 * Answers a play script's questions about the running game and carries out its requests, looking
 * the services up in the project container afresh on each call. A missing service gives false,
 * null or an empty result instead of an error, so calls are allowed while the game is still
 * starting. Tutorial objects sit one container deeper and are reached through FTUEContainer.
 * Points are turned from the camera's upward y to pixels from the top left, and NextMove scales
 * them further to fractions of the viewport. Requests go through the game's own models and
 * services, so the game reacts to them as to its own changes.
 */
#include "app/GameProbe.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/storage/DataStorageService.h"
#include "core/windows/ShopTrigger.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/IVFXService.h"
#include "game/orders/OrderQueue.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/production/buildings/UpgradeProductionModelService.h"
#include "game/transport/TransportSystemModel.h"
#include "game/tutorial/Bootstrap.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/Scenario.h"
#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"
#include "game/tutorial/highlight/HighlightView.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/FieldsWorkersService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace app {

namespace {

/// The wallet and the resource an id names, when the wallet has a slot for it.
struct WalletSlot {
    // Both pointers are set or both are null, so callers test `resource` alone before using
    // either.
    game::wallet::PlayerResourcesModel* wallet = nullptr;
    const core::resources::IResourceConfig* resource = nullptr;
};

// Compares the id with the key of each wallet slot in turn and takes the first match. An id
// without a slot gives the same empty pair as a missing wallet, so callers can't tell the two
// apart.
WalletSlot FindSlot(engine::Container& project, std::string_view id) {
    auto* wallet = project.TryResolve<game::wallet::PlayerResourcesModel>();
    if (!wallet) {
        return {};
    }
    for (const core::resources::IResourceConfig* resource : wallet->GetAllResourceConfigsInSlots()) {
        if (resource && resource->GetKey() == id) {
            return {wallet, resource};
        }
    }
    return {};
}

}  // namespace

// Tells whether the services behind a feature are bound, not whether a particular request will
// succeed: Stock can be offered and still return false for an unknown warehouse key.
bool GameProbe::Offers(PlayFeature feature) const {
    switch (feature) {
        case PlayFeature::Wallet:
            return _project.HasBinding<game::wallet::PlayerResourcesModel>();
        case PlayFeature::Analytics:
            return _analytics.Offered();
        case PlayFeature::Focus:
        case PlayFeature::Autoplay:
            return _project.HasBinding<game::tutorial::FTUEContainer>();
        case PlayFeature::Effects:
            return _project.HasBinding<game::effects::IVFXService>();
        case PlayFeature::Stock:
            // Stock resolves both of these and gives up without either, so one binding alone is
            // not enough.
            return _project.HasBinding<game::warehouses::ContainerWarehouseServices>() &&
                   _project.HasBinding<game::wallet::ResourceConfigsContainer>();
        case PlayFeature::Fields:
            return _project.HasBinding<game::vineyard::FieldsWorkersService>();
        case PlayFeature::Upgrades:
            return _project.HasBinding<game::production::buildings::UpgradeProductionModelService>() &&
                   _project.HasBinding<game::production::ProductionModelsContainer>();
        case PlayFeature::Transport:
            return _project.HasBinding<game::transport::TransportSystemModelsContainer>();
        case PlayFeature::Orders:
            return _project.HasBinding<game::orders::OrderRunner>();
        case PlayFeature::Records:
            return _project.HasBinding<core::storage::IDataStorageService>();
        default:
            return false;
    }
}

// An empty slot reads as an amount, such as 0, while no value at all means that the wallet has no
// slot for the id.
std::optional<double> GameProbe::WalletAmount(std::string_view id) const {
    const WalletSlot slot = FindSlot(_project, id);
    if (!slot.resource) {
        return std::nullopt;
    }
    return slot.wallet->GetSlotData(*slot.resource).Value();
}

// The slot test comes first because it guards both dereferences; after it the answer is the
// wallet's own.
bool GameProbe::Grant(std::string_view id, double amount) {
    const WalletSlot slot = FindSlot(_project, id);
    return slot.resource && slot.wallet->Add(*slot.resource, amount, "unknown", "unknown");
}

// The answer is the one the workers service gives, so false can mean a refused hire or training as
// well as a missing service.
bool GameProbe::Fields(FieldsAction action) {
    auto* service = _project.TryResolve<game::vineyard::FieldsWorkersService>();
    if (!service) {
        return false;
    }
    switch (action) {
        case FieldsAction::HireGatherer:
            return service->HireGatherer();
        case FieldsAction::TrainGatherer:
            return service->TrainGatherer();
        case FieldsAction::HirePlanter:
            return service->HirePlanter();
        case FieldsAction::TrainPlanter:
            return service->TrainPlanter();
    }
    return false;
}

// Walks from the project to the tutorial's container, then to its registry of highlighted objects,
// then to the key. Each step checks the one before, so a gap anywhere along the way ends in null.
engine::SceneObject* GameProbe::FocusTarget(std::string_view key) const {
    auto* ftue = _project.TryResolve<game::tutorial::FTUEContainer>();
    auto* registry = ftue ? ftue->TryResolve<game::tutorial::highlight::ContainerHighlighterObjects>() : nullptr;
    game::tutorial::highlight::IHighlighter* target = registry ? registry->Find(std::string(key)) : nullptr;
    return target ? &target->Object() : nullptr;
}

namespace {

// Where a world object shows, in pixels from the top left; empty behind the camera.
std::optional<glm::vec2> ScreenPoint(engine::Container& project, engine::SceneObject& object) {
    // The depth is tested before x and y are used, because a point behind the camera can still
    // project to plausible coordinates. The y is then flipped: in a viewport 1920 high, 1500 from
    // the bottom becomes 420 from the top.
    auto* camera = project.TryResolve<engine::render::Camera>();
    if (!camera) {
        return std::nullopt;
    }
    const glm::vec3 up = camera->WorldToScreenPoint(object.GetTransform().Position());
    if (up.z <= 0) {
        return std::nullopt;
    }
    return glm::vec2(up.x, camera->Viewport().y - up.y);
}

}  // namespace

// Takes the object the tutorial is highlighting as the player's next move. An interface object is
// handed back itself, for the caller to find on the screen; a world object is handed back as a
// point, with a null object.
std::optional<PlayerMove> GameProbe::NextMove() {
    auto* ftue = _project.TryResolve<game::tutorial::FTUEContainer>();
    auto* view = ftue ? ftue->TryResolve<game::tutorial::highlight::HighlightView>() : nullptr;
    engine::SceneObject* target = view ? view->Target() : nullptr;
    if (!target) {
        return std::nullopt;
    }
    if (target->GetComponent<engine::ui::RectTransform>()) {
        return PlayerMove{target};
    }
    const std::optional<glm::vec2> point = ScreenPoint(_project, *target);
    auto* camera = _project.TryResolve<engine::render::Camera>();
    // The viewport must be positive on both axes, as it is the divisor below.
    if (!point || !camera || camera->Viewport().x <= 0 || camera->Viewport().y <= 0) {
        return std::nullopt;
    }
    // A fraction of the viewport rather than pixels: (540, 480) in 1080 by 1920 becomes (0.5,
    // 0.25).
    return PlayerMove{nullptr, *point / glm::vec2(camera->Viewport())};
}

// The runner is reached through the concrete tutorial Bootstrap, so if the tutorial's container
// gives another IBootstraper, or none, the cast yields null and no lesson counts as running.
bool GameProbe::LessonRunning() const {
    auto* ftue = _project.TryResolve<game::tutorial::FTUEContainer>();
    auto* bootstrap =
        ftue ? dynamic_cast<game::tutorial::Bootstrap*>(ftue->TryResolve<core::startup::IBootstraper>()) : nullptr;
    return bootstrap && bootstrap->Runner().IsRunningScenario();
}

// Lists the pixel positions of the shop triggers in the world that could be tapped now: enabled,
// interactable, in front of the camera and inside the viewport.
std::vector<glm::vec2> GameProbe::WorldTaps() const {
    auto* scenes = _project.TryResolve<engine::Scenes>();
    auto* camera = _project.TryResolve<engine::render::Camera>();
    if (!scenes || !camera) {
        return {};
    }
    std::vector<engine::Scene*> all{&scenes->ProjectScene()};
    for (engine::Scene* scene : scenes->Loaded()) {
        all.push_back(scene);
    }
    std::vector<std::pair<std::string, glm::vec2>> found;
    for (engine::Scene* scene : all) {
        for (engine::SceneObject* object : scene->AllObjects(false)) {
            auto* trigger = object->GetComponent<core::windows::ShopTrigger>();
            auto* collider = object->GetComponent<engine::Collider>();
            // A collider is optional, but one that is switched off rules the object out. Interface
            // objects are skipped, since the points gathered here are for the world.
            if (!trigger || !trigger->ActiveAndEnabled() || !trigger->Interactable() ||
                (collider && !collider->ActiveAndEnabled()) || object->GetComponent<engine::ui::RectTransform>()) {
                continue;
            }
            const std::optional<glm::vec2> point = ScreenPoint(_project, *object);
            const glm::vec2 size = camera->Viewport();
            // The far edges are exclusive: in a viewport 1080 wide, x = 1079.5 is kept and x =
            // 1080 is dropped.
            if (point && point->x >= 0 && point->y >= 0 && point->x < size.x && point->y < size.y) {
                found.emplace_back(object->Path(), *point);
            }
        }
    }
    // Ordering by object path keeps the list independent of the order in which scenes and objects
    // were walked, so a caller going by position meets the same trigger for the same set of
    // objects.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<glm::vec2> points;
    for (const auto& [path, point] : found) {
        points.push_back(point);
    }
    return points;
}

// Unlike NextMove this gives pixels, and it doesn't clip them to the viewport, so the point may
// lie off the screen. An interface object gives no point.
std::optional<glm::vec2> GameProbe::FocusScreenPoint(std::string_view key) const {
    engine::SceneObject* object = FocusTarget(key);
    auto* camera = _project.TryResolve<engine::render::Camera>();
    if (!object || !camera || object->GetComponent<engine::ui::RectTransform>()) {
        return std::nullopt;
    }
    const glm::vec3 up = camera->WorldToScreenPoint(object->GetTransform().Position());
    if (up.z <= 0) {
        return std::nullopt;
    }
    return glm::vec2(up.x, camera->Viewport().y - up.y);
}

// The id must have a wallet slot before the effect is started. True means that the effect was
// asked for, as BoomCoin's outcome is not looked at.
bool GameProbe::Burst(std::string_view id) {
    auto* effects = _project.TryResolve<game::effects::IVFXService>();
    if (!effects || !FindSlot(_project, id).resource) {
        return false;
    }
    effects->BoomCoin(std::string(id));
    return true;
}

// Adds a positive amount to the warehouse or removes a negative one. The checks all come before
// the change, so a false return leaves the stock as it was.
bool GameProbe::Stock(std::string_view warehouseKey, std::string_view id, double amount) {
    auto* services = _project.TryResolve<game::warehouses::ContainerWarehouseServices>();
    auto* resources = _project.TryResolve<game::wallet::ResourceConfigsContainer>();
    if (!services || !resources) {
        return false;
    }
    // Find gives a pointer to the stored pointer, so null here means an unknown id; the config
    // itself is read from it below.
    core::resources::ResourceConfig* const* found = resources->Resources().Find(std::string(id));
    game::warehouses::IWarehouseService* service = services->GetItem(std::string(warehouseKey));
    if (!found || !service) {
        return false;
    }
    const core::resources::IResourceConfig* resource = *found;
    // A known resource is not enough: this warehouse must already have a slot for it.
    const auto slots = service->GetWarehouse().GetAllResourceConfigsInSlots();
    if (std::find(slots.begin(), slots.end(), resource) == slots.end()) {
        return false;
    }
    if (amount >= 0) {
        service->AddToWarehouse(*resource, amount);
    } else {
        // The removal is capped at what the warehouse holds: with 30 in stock, an amount of -50
        // takes out 30.
        service->SubstractFromWarehouse(*resource, std::min(-amount, service->GetResourceInMainWarehouse(*resource)));
    }
    return true;
}

// Raises one track of a built production by a level through the upgrade service, whose answer is
// returned once the checks here have passed.
bool GameProbe::Upgrade(std::string_view productionKey, UpgradeTrack track) {
    auto* service = _project.TryResolve<game::production::buildings::UpgradeProductionModelService>();
    auto* models = _project.TryResolve<game::production::ProductionModelsContainer>();
    if (!service || !models) {
        return false;
    }
    const std::shared_ptr<game::production::ProductionModel>* found = models->Items().Find(std::string(productionKey));
    // The key may be missing, or present with an empty pointer; both must be ruled out before the
    // double dereference.
    if (!found || !*found) {
        return false;
    }
    game::production::ProductionModel& model = **found;
    const std::shared_ptr<game::production::ProductionData> data = model.GetData();
    // Level 0 means not built yet, the state Prices lists as "build", and such a production has
    // nothing to upgrade.
    if (!data || data->CurrentLevel <= 0) {
        return false;
    }
    if (track == UpgradeTrack::Revenue) {
        // The limit is tested first, so at the top level the service is not called at all.
        return data->UpgradeRevenueLevel < model.Upgrades.ProductionAttributes.MaxLevel() &&
               service->UpgradeProductionRevenue(model);
    }
    // Whatever is not Revenue is treated as the speed track, so a new track would need its own
    // branch above.
    return data->UpgradeSpeedLevel < model.Upgrades.SpeedAttributes.MaxLevel() &&
           service->UpgradeProductionSpeed(model);
}

// Sets the level on the model directly, without consulting the cost that Prices reports, and
// returns the level after the call. At level 4 of 5 it returns 5, and a further call returns 5
// again; an unknown key returns nothing.
std::optional<int> GameProbe::TransportLevelUp(std::string_view key) {
    auto* systems = _project.TryResolve<game::transport::TransportSystemModelsContainer>();
    if (!systems) {
        return std::nullopt;
    }
    for (game::transport::ITransportSystemModel* system : systems->Models()) {
        // The key and the levels are read from the concrete model, so a system of another kind is
        // passed over.
        auto* model = dynamic_cast<game::transport::TransportSystemModel*>(system);
        if (model && model->Key() == key) {
            // As the shop's upgrade: a system at its last level stays there.
            if (model->Level() < model->MaxLevel()) {
                model->SetLevel(model->Level() + 1);
            }
            return model->Level();
        }
    }
    return std::nullopt;
}

// Orders: the manual offer accepted and the reward taken as the orders window does, and the runner's state.
bool GameProbe::Order(std::string_view action) {
    auto* runner = _project.TryResolve<game::orders::OrderRunner>();
    auto* slots = _project.TryResolve<game::orders::OrderContainer>();
    if (!runner || !slots) {
        return false;
    }
    const game::orders::OrderPtr running = runner->CurrentOrder();
    // None stands in when no order is running, so the status can be compared below without another
    // null check.
    const auto status = running ? running->GetStatus() : game::orders::OrderStatus::None;
    if (action == "accept") {
        // Accepting looks at the manual slot, not at the runner. An offer is open while its status
        // is None, so asking again after the status has moved on returns false.
        const game::orders::OrderPtr offered = slots->ManualOrderSlot().CurrentOrder();
        if (!offered || offered->GetStatus() != game::orders::OrderStatus::None) {
            return false;
        }
        offered->Accept();
        return true;
    }
    if (action == "take") {
        if (!running || status != game::orders::OrderStatus::Completed) {
            return false;
        }
        running->TakeReward();
        return true;
    }
    if (action == "loading") {
        if (!running) {
            return false;
        }
        const auto& shipped = running->OrderData().TransportationsData();
        // Accepted covers both the loading and the trip, and the shipped count tells them apart:
        // with a target of 5, 4 shipped is "loading" and 5 is "away".
        return status == game::orders::OrderStatus::Accepted && shipped.CompletedValue < shipped.TargetValue;
    }
    if (action == "away") {
        if (!running) {
            return false;
        }
        const auto& shipped = running->OrderData().TransportationsData();
        return status == game::orders::OrderStatus::Accepted && shipped.CompletedValue >= shipped.TargetValue;
    }
    if (action == "delivered") {
        return running && status == game::orders::OrderStatus::Completed;
    }
    if (action == "idle") {
        return !running;
    }
    // An unknown action gives the same false as a state that doesn't hold, so a misspelt one goes
    // unnoticed here.
    return false;
}

// Builds a lesson of a single step, which points the finger at the key, and puts it at the front
// of the forced scenarios. The key isn't looked up here, so true means that the lesson was queued,
// not that its target exists.
bool GameProbe::Point(std::string_view key) {
    auto* ftue = _project.TryResolve<game::tutorial::FTUEContainer>();
    if (!ftue) {
        return false;
    }
    std::shared_ptr<game::tutorial::Scenario> lesson = ftue->GetScenarioFactory().Create("point/" + std::string(key));
    lesson->Add().ActionFocusFinger(std::string(key));
    // The lesson is moved away here, so its step has to be added before this call.
    ftue->GetForceInserterScenario().InsertToFirst(std::move(lesson));
    return true;
}

// The list comes from the concrete storage service. With another storage or none it is empty, just
// as when everything has been saved.
std::vector<std::string> GameProbe::UnsavedRecords() {
    auto* storage =
        dynamic_cast<core::storage::DataStorageService*>(_project.TryResolve<core::storage::IDataStorageService>());
    return storage ? storage->Unsaved() : std::vector<std::string>{};
}

// The price list a player meets in the shop, the building panels, the transport shop and the fields window, in soft
// currency; what is at its top is left out.
std::vector<std::pair<std::string, double>> GameProbe::Prices() const {
    // Gathers pairs of a label and a cost, in the order productions, transport, plot, workers. The
    // number in a label is the level or count being bought, not the present one: at revenue level
    // 2 the entry ends in 3.
    std::vector<std::pair<std::string, double>> prices;
    // Needed for the workers alone, whose costs name their own resource; the other prices are
    // added without a currency check.
    const std::string soft = game::production::buildings::UpgradeProductionModelService::SoftId;
    if (auto* models = _project.TryResolve<game::production::ProductionModelsContainer>()) {
        for (const auto& [key, model] : models->Items()) {
            const std::shared_ptr<game::production::ProductionData> data = model ? model->GetData() : nullptr;
            if (!data || !data->IsUnlocked) {
                continue;
            }
            // An unbuilt production offers just its purchase, so its upgrade prices are skipped
            // until it has a level.
            if (data->CurrentLevel <= 0) {
                prices.emplace_back("build " + key, model->Upgrades.GetBuyCost());
                continue;
            }
            if (data->UpgradeRevenueLevel < model->Upgrades.ProductionAttributes.MaxLevel()) {
                prices.emplace_back(fmt::format("revenue {} {}", key, data->UpgradeRevenueLevel + 1),
                                    model->Upgrades.ProductionAttributes.GetCost());
            }
            if (data->UpgradeSpeedLevel < model->Upgrades.SpeedAttributes.MaxLevel()) {
                prices.emplace_back(fmt::format("speed {} {}", key, data->UpgradeSpeedLevel + 1),
                                    model->Upgrades.SpeedAttributes.GetCost());
            }
        }
    }
    if (auto* systems = _project.TryResolve<game::transport::TransportSystemModelsContainer>()) {
        for (game::transport::ITransportSystemModel* system : systems->Models()) {
            auto* model = dynamic_cast<game::transport::TransportSystemModel*>(system);
            if (model && model->Level() < model->MaxLevel()) {
                prices.emplace_back(fmt::format("transport {} {}", model->Key(), model->Level() + 1), model->Cost());
            }
        }
    }
    auto* grassland = _project.TryResolve<game::vineyard::FieldGrasslandModel>();
    auto* plots = _project.TryResolve<game::vineyard::FieldGrasslandService>();
    if (grassland && plots) {
        // The count of opened plots doubles as the zero-based index of the next one: with 3 open,
        // index 3 is priced and labelled "plot 4".
        const int opened = grassland->GetOpenedFields();
        if (opened >= 0 && opened < plots->PlotCount()) {  // else every plot is open
            const auto next = plots->GetFieldsByIndex(opened);
            // A plot is listed when at least one of its two fields exists.
            if (next.first || next.second) {
                prices.emplace_back(fmt::format("plot {}", opened + 1), grassland->GetCostFor(opened));
            }
        }
    }
    if (auto* fields = _project.TryResolve<game::vineyard::FieldsWorkersService>()) {
        const std::pair<const char*, game::vineyard::WorkerModel*> kinds[] = {{"gatherer", &fields->Model().Gatherer},
                                                                              {"planter", &fields->Model().Planters}};
        for (const auto& [name, kind] : kinds) {
            // A cost may come without a resource, so the pointer is tested before its key is
            // compared. A hire or training priced in another currency is left out.
            const game::vineyard::Toll hire = kind->GetHireCost();
            const game::vineyard::Toll train = kind->GetUpgradeCost();
            if (kind->Amount() < kind->GetMaxAmount() && hire.Resource && hire.Resource->GetKey() == soft) {
                prices.emplace_back(fmt::format("hire {} {}", name, kind->Amount() + 1), hire.Value);
            }
            if (kind->Level.Value() < kind->MaxLevel() && train.Resource && train.Resource->GetKey() == soft) {
                prices.emplace_back(fmt::format("train {} {}", name, kind->Level.Value() + 1), train.Value);
            }
        }
    }
    return prices;
}

}  // namespace app
