/*
 * Adds a visible side to the stock point's bookkeeping: units in stock or reserve get scene
 * objects, placed on a grid while there is room and kept in _unplaced otherwise. Each change goes
 * to the base class first and is then shown through Place or Take. The amounts in the warehouses
 * are what counts, and the objects only follow them, so there may be fewer objects than units. The
 * manager's level widens the grid through Fit.
 */
#include "game/warehouses/final/FinalWarehouseService.h"

#include <algorithm>

#include "engine/runtime/Cast.h"

namespace game::warehouses::final {

namespace {

/// Whole units of an amount; an amount beyond what a count can hold is as many as it can.
int Units(double value) { return value > 0 ? engine::SaturatingCast<int>(value) : 0; }

}  // namespace

FinalWarehouseService::FinalWarehouseService(FinalWarehouseModel& finalWarehouse, FinalWarehouseView& view,
                                             const ResourcesWeightConfig& resourcesWeightConfig,
                                             const FinalWarehouseMatrixConfig& matrixConfig,
                                             IWarehouseTriggers* triggers, ReserveWarehouse& reserveWarehouse,
                                             ContainerWarehouseServices& container,
                                             const WarehouseConfig& warehouseConfig,
                                             managers::IManagerModel* managerModel, BookingWarehouse& bookingWarehouse)
    : WarehouseServiceBase(RegisterLater{}, triggers, finalWarehouse.GetWarehouse(), reserveWarehouse, container,
                           warehouseConfig, bookingWarehouse),
      _finalWarehouse(finalWarehouse),
      _view(view),
      _matrixConfig(matrixConfig),
      _matrixModel(view.StartPosition(), resourcesWeightConfig, matrixConfig),
      _warehouseManagerModel(managerModel) {
    _matrixModel.Init();
    _finalWarehouse.Init(matrixConfig);
    // The grid takes its size before the stock is placed, so that what fitted before a restart fits again.
    Fit();
    Warehouse& main = GetWarehouse();
    for (const Resource* resource : main.GetAllResourceConfigsInSlots()) {
        Place(*resource, Units(main[*resource].SlotData().Value()));
        // Reserved units have not left the building, so they are shown as well. They are still
        // there when this is not the run's first service over these records and the base
        // constructor settled nothing.
        Place(*resource, Units(_reserveWarehouseModel[*resource].SlotData().Value()));
    }
    if (_warehouseManagerModel != nullptr) {
        _warehouseManagerModel->OnLevelChange().Subscribe(*this, [this] { Fit(); });
    }
    // Listeners told of the new service run inside this call, so the grid and its objects have to
    // be complete before it.
    Register();
}

void FinalWarehouseService::Fit() {
    // Without a manager, or with a level below zero, the grid keeps its configured width.
    const int level = _warehouseManagerModel != nullptr ? std::max(0, _warehouseManagerModel->Level()) : 0;
    const ItemMatrix& matrix = _matrixModel.Matrix();
    // Each level adds one place along the row: a width of 4 at level 2 becomes 6.
    const int width = _matrixConfig.X + level;
    if (width == matrix.X && _matrixConfig.Y == matrix.Y && _matrixConfig.Z == matrix.Z) {
        return;
    }
    // A unit whose place went (a narrower grid after a prestige) keeps its object, off the grid, until taken.
    for (const auto& [resource, object] : _matrixModel.Upgrade(width, _matrixConfig.Y, _matrixConfig.Z)) {
        // These units are still in stock or reserve, so their objects stay on record here for Take
        // to find later.
        _unplaced.emplace_back(resource, object);
    }
}

std::size_t FinalWarehouseService::UnplacedCount() const {
    return static_cast<std::size_t>(
        std::count_if(_unplaced.begin(), _unplaced.end(), [](const auto& entry) { return entry.second; }));
}

void FinalWarehouseService::Place(const Resource& resource, int count) {
    const ItemMatrix& grid = _matrixModel.Matrix();
    // Each factor is widened before multiplying, so the product is not computed in int.
    const std::size_t places =
        static_cast<std::size_t>(grid.X) * static_cast<std::size_t>(grid.Y) * static_cast<std::size_t>(grid.Z);
    for (int i = 0; i < count; ++i) {
        // With 8 places and 20 units, if the grid takes 8, another 8 stand beside it and the last
        // 4 get no object.
        if (_unplaced.size() >= places) {
            // A full grid and as many units again beside it: the rest are counted by the stock but not shown, so
            // that no stored amount, however large, makes objects without end.
            return;
        }
        // The object is made before a place is sought; if the grid refuses it, the same object
        // goes to _unplaced.
        engine::SceneObject& unit = _view.PlaceItem(resource);
        if (!_matrixModel.PlaceItem(resource, &unit)) {
            _unplaced.emplace_back(&resource, &unit);
        }
    }
}

void FinalWarehouseService::Take(const Resource& resource, int count) {
    for (int i = 0; i < count; ++i) {
        // Units on the grid go first, and those beside it only when the grid has none of this
        // resource left.
        if (ItemPosition* cell = _matrixModel.TakeItem(resource)) {
            _view.TakeItem(*cell);
            continue;
        }
        // Searched from the back, so the unit added last goes first. If nothing is found, the unit
        // was never shown and there is nothing to remove.
        auto unplaced = std::find_if(_unplaced.rbegin(), _unplaced.rend(),
                                     [&](const auto& entry) { return entry.first == &resource; });
        if (unplaced != _unplaced.rend()) {
            _view.Destroy(unplaced->second.Get());
            // The base of a reverse iterator points one past its element. Stepping on once before
            // taking the base gives the forward iterator to the element itself, which erase needs.
            _unplaced.erase(std::next(unplaced).base());
        }
    }
}

void FinalWarehouseService::AddToWarehouse(const Resource& resource, double value) {
    WarehouseServiceBase::AddToWarehouse(resource, value);
    Place(resource, Units(value));
}

void FinalWarehouseService::SubstractFromWarehouse(const Resource& resource, double value) {
    WarehouseServiceBase::SubstractFromWarehouse(resource, value);
    Take(resource, Units(value));
}

void FinalWarehouseService::SubstractFromReserve(const Resource& resource, double value) {
    WarehouseServiceBase::SubstractFromReserve(resource, value);
    // Reserved units keep their objects until they are loaded, which is the moment they leave the
    // reserve.
    Take(resource, Units(value));
}

int FinalWarehouseService::GetFullnessPercentage() {
    const float capacity = _finalWarehouse.CurrentCapacity();
    // Guards the division below: a grid with a zero side has no capacity and counts as 0 percent
    // full.
    if (!(capacity > 0)) {
        return 0;
    }
    // Measures weight against the grid's capacity instead of summing slots as the base does. A
    // capacity of 40 with 30 free gives 25.
    const float percent = (capacity - _finalWarehouse.CurrentFreeSpace()) / capacity * 100.0F;
    return engine::SaturatingCast<int>(engine::RoundHalfEven(percent));
}

void FinalWarehouseService::OnWipeWarehouse() {
    // WipeWarehouse empties the stock directly and not through Take, so the objects have to be
    // cleared here.
    _view.Wipe();
    _unplaced.clear();
    _matrixModel.Wipe();
    // The grid is set up again as in the constructor, ready for the next Place.
    _matrixModel.Init();
}

}  // namespace game::warehouses::final
