/*
 * Keeps a grid of cells that records which unit stands where, and moves unit objects to match.
 * PlaceItem picks the box or the barrel rule from the weight config; both scan x, then z, then
 * height upwards, and TakeItem scans the same order backwards. A barrel marks every cell of its
 * column with the same resource and object, and the bottom cell answers for the column. Init has
 * to run before units are placed, since the constructor leaves the cells without offsets.
 * Resources are matched by the address of their config, not by its contents.
 */
#include "game/warehouses/final/WarehouseMatrixModel.h"

#include <stdexcept>

namespace game::warehouses::final {

// When the start reference yields null, the offset alone is the position.
glm::vec3 ItemPosition::Position() const {
    const engine::SceneObject* start = startPosition.Get();
    return (start ? start->GetTransform().Position() : glm::vec3(0)) + offset;
}

// Negative sizes become 0 and give an empty grid. `_items` can use the clamped X, Y and Z because
// they are declared before it.
ItemMatrix::ItemMatrix(int x, int y, int z)
    : X(std::max(0, x)),
      Y(std::max(0, y)),
      Z(std::max(0, z)),
      _items(static_cast<std::size_t>(X) * static_cast<std::size_t>(Y) * static_cast<std::size_t>(Z)) {}

// z runs fastest, then y, then x: in a 2 x 3 x 4 grid, (1, 2, 3) gives (1 * 3 + 2) * 4 + 3 = 23,
// the last of 24 cells. Each axis is checked on its own because (0, 0, 4) would otherwise land on
// the cell of (0, 1, 0).
std::size_t ItemMatrix::Index(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= X || y >= Y || z >= Z) {
        throw std::out_of_range("no grid cell at this index");
    }
    return (static_cast<std::size_t>(x) * static_cast<std::size_t>(Y) + static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(Z) +
           static_cast<std::size_t>(z);
}

WarehouseMatrixModel::WarehouseMatrixModel(engine::SceneObject* starPoint,
                                           const ResourcesWeightConfig& resourcesWeightConfig,
                                           const FinalWarehouseMatrixConfig& config)
    : _starPoint(starPoint),
      _resourcesWeightConfig(resourcesWeightConfig),
      _config(config),
      _itemMatrix(config.X, config.Y, config.Z) {}

ItemPosition WarehouseMatrixModel::FreeCell(int i, int j, int k) const {
    const float step = MatrixOffset * 0.5F;
    ItemPosition cell;
    cell.startPosition = _starPoint;
    // Cells are 1.1 apart, and x and z begin one step out from the origin: cell (0, 2, 1) gets the
    // offset (1.1, 2.2, 2.2).
    cell.offset =
        glm::vec3(step * static_cast<float>(i + 1), step * static_cast<float>(j), step * static_cast<float>(k + 1));
    return cell;
}

void WarehouseMatrixModel::Init() {
    for (int x = 0; x < _itemMatrix.X; ++x) {
        for (int y = 0; y < _itemMatrix.Y; ++y) {
            for (int z = 0; z < _itemMatrix.Z; ++z) {
                _itemMatrix.At(x, y, z) = FreeCell(x, y, z);
            }
        }
    }
}

void WarehouseMatrixModel::Move(engine::SceneObject* object, glm::vec3 position) {
    if (object != nullptr) {
        object->GetTransform().SetPosition(position);
    }
}

bool WarehouseMatrixModel::PlaceItem(const core::resources::IResourceConfig& resourceConfig,
                                     engine::SceneObject* object) {
    switch (_resourcesWeightConfig.GetItemTypeFor(resourceConfig)) {
        case ProductionItem::Box:
            return PlaceBox(resourceConfig, object);
        case ProductionItem::Barrel:
            return PlaceBarrel(resourceConfig, object);
        // Free marks an empty cell, so a unit stored under that kind could not be told from no
        // unit.
        case ProductionItem::Free:
            throw std::invalid_argument("Cannot place free item");
    }
    throw std::out_of_range("item");
}

bool WarehouseMatrixModel::PlaceBox(const core::resources::IResourceConfig& resourceConfig,
                                    engine::SceneObject* object) {
    for (int x = 0; x < _itemMatrix.X; ++x) {
        for (int z = 0; z < _itemMatrix.Z; ++z) {
            ItemPosition& bottom = _itemMatrix.At(x, 0, z);
            // One look at the bottom rules out the whole column, including free cells that a
            // height increase added above the barrel.
            if (bottom.Item == ProductionItem::Barrel) {
                continue;
            }
            for (int y = 0; y < _itemMatrix.Y; ++y) {
                ItemPosition& cell = _itemMatrix.At(x, y, z);
                // The lowest free cell wins, which may be a gap that TakeItem left under other
                // boxes.
                if (cell.Item != ProductionItem::Free) {
                    continue;
                }
                cell.Item = ProductionItem::Box;
                cell.ResourceConfig = &resourceConfig;
                cell.SceneObject = object;
                // Taking off 0.7 per level shrinks the 1.1 spacing to 0.4, so a box on level 2
                // stands 0.8 above the bottom instead of 2.2.
                Move(object, cell.Position() - glm::vec3(0, BoxTopOffset * static_cast<float>(y), 0));
                return true;
            }
        }
    }
    return false;
}

bool WarehouseMatrixModel::PlaceBarrel(const core::resources::IResourceConfig& resourceConfig,
                                       engine::SceneObject* object) {
    for (int x = 0; x < _itemMatrix.X; ++x) {
        for (int z = 0; z < _itemMatrix.Z; ++z) {
            // A barrel needs the whole column: a free bottom under boxes still standing is not enough.
            bool free = true;
            for (int y = 0; y < _itemMatrix.Y && free; ++y) {
                free = _itemMatrix.At(x, y, z).Item == ProductionItem::Free;
            }
            if (!free) {
                continue;
            }
            for (int y = 0; y < _itemMatrix.Y; ++y) {
                ItemPosition& cell = _itemMatrix.At(x, y, z);
                cell.Item = ProductionItem::Barrel;
                cell.ResourceConfig = &resourceConfig;
                cell.SceneObject = object;
            }
            Move(object, _itemMatrix.At(x, 0, z).Position());
            return true;
        }
    }
    return false;
}

// The returned cell still holds its object, so the caller can remove it. The pointer leads into
// the grid: use it before the next placement, Upgrade or Wipe.
ItemPosition* WarehouseMatrixModel::TakeItem(const core::resources::IResourceConfig& resourceConfig) {
    (void)_resourcesWeightConfig.GetItemTypeFor(resourceConfig);
    for (int x = _itemMatrix.X - 1; x >= 0; --x) {
        for (int z = _itemMatrix.Z - 1; z >= 0; --z) {
            ItemPosition& bottom = _itemMatrix.At(x, 0, z);
            if (bottom.Item == ProductionItem::Barrel) {
                if (bottom.ResourceConfig != &resourceConfig) {
                    continue;
                }
                // All levels are freed together, since one cell left as Barrel would keep
                // PlaceBarrel from using the column again.
                for (int y = 0; y < _itemMatrix.Y; ++y) {
                    _itemMatrix.At(x, y, z).Item = ProductionItem::Free;
                }
                return &bottom;
            }
            // Searching down from the top, a box of another resource standing above does not block
            // the take and stays where it is.
            for (int y = _itemMatrix.Y - 1; y >= 0; --y) {
                ItemPosition& cell = _itemMatrix.At(x, y, z);
                if (cell.Item == ProductionItem::Box && cell.ResourceConfig == &resourceConfig) {
                    cell.Item = ProductionItem::Free;
                    return &cell;
                }
            }
        }
    }
    return nullptr;
}

void WarehouseMatrixModel::UpgradeUsingDeltas(int dx, int dy, int dz) {
    Upgrade(_itemMatrix.X + dx, _itemMatrix.Y + dy, _itemMatrix.Z + dz);
}

std::vector<WarehouseMatrixModel::Unit> WarehouseMatrixModel::Upgrade(int x, int y, int z) {
    ItemMatrix grown(x, y, z);
    std::vector<Unit> cutOff;
    for (int i = 0; i < _itemMatrix.X; ++i) {
        for (int k = 0; k < _itemMatrix.Z; ++k) {
            for (int j = 0; j < _itemMatrix.Y; ++j) {
                const ItemPosition& cell = _itemMatrix.At(i, j, k);
                // Each box is a unit of its own, but a barrel is reported through its bottom cell
                // only: once when its column goes, and not at all when just its upper levels are
                // cut.
                const bool kept = i < grown.X && j < grown.Y && k < grown.Z;
                if (kept) {
                    grown.At(i, j, k) = cell;
                } else if (cell.Item == ProductionItem::Box || (cell.Item == ProductionItem::Barrel && j == 0)) {
                    cutOff.emplace_back(cell.ResourceConfig, cell.SceneObject.Get());
                }
            }
        }
    }
    for (int i = 0; i < grown.X; ++i) {
        for (int j = 0; j < grown.Y; ++j) {
            for (int k = 0; k < grown.Z; ++k) {
                // A cell is new when it lies beyond the old size on at least one axis; the others
                // were copied above.
                if (i >= _itemMatrix.X || j >= _itemMatrix.Y || k >= _itemMatrix.Z) {
                    grown.At(i, j, k) = FreeCell(i, j, k);
                }
            }
        }
    }
    // The swap comes last because both loops still read the old sizes.
    std::swap(_itemMatrix, grown);
    return cutOff;
}

void WarehouseMatrixModel::Wipe() { _itemMatrix = ItemMatrix(_itemMatrix.X, _itemMatrix.Y, _itemMatrix.Z); }

}  // namespace game::warehouses::final
