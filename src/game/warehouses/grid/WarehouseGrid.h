#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "game/warehouses/grid/SlotContainerView.h"

namespace game::warehouses::grid {

/// Lays a warehouse's cells out as a block: layers of width x length cells, centred on this object in x and z and
/// stacked upwards from a padding, each cell holding a copy of one template. The cells are ordinary objects once
/// built; a grid whose cells were never built builds them once, when it starts.
class WarehouseGrid : public engine::Component {
public:
    int Num() const { return _num; }
    void SetPrefab(engine::SceneTemplate* prefab) { _prefab = engine::AssetRef<engine::SceneTemplate>(prefab); }
    int Height() const { return _height; }
    int ElementsInLayer() const { return _elementsInLayer; }
    /// One [width][length] table of local positions per layer.
    const std::vector<std::vector<std::vector<glm::vec3>>>& TargetPositions() const { return _targetPositions; }

    /// The cells' holder below this object, made when there is none; it stands at this object's origin.
    SlotContainerView& Container();

    /// Replaces the cells by `Num` new ones and lays them out.
    void Build();
    void CreateElements();
    /// Works out the layers and puts the existing cells in them, layer by layer, x outer and z inner. Needs a
    /// positive width and length.
    void SetPositions();

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { _injector = &container; }
    void Start() override;

private:
    engine::AssetRef<engine::SceneTemplate> _prefab;
    engine::Ref<SlotContainerView> _container;
    glm::vec3 _sellSize{1.0F};
    float _downPadding = 0;
    int _num = 0;
    int _width = 1;
    int _lenght = 1;
    int _height = 0;
    int _elementsInLayer = 0;
    std::vector<std::vector<std::vector<glm::vec3>>> _targetPositions;
    engine::Container* _injector = nullptr;
};

}  // namespace game::warehouses::grid
