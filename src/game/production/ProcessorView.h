#pragma once

#include <vector>

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/effects/IVFXService.h"
#include "game/production/ProductionConfig.h"

namespace game::production {

/// A building's look: one model per block of speed levels between milestones, of which one shows at a time. Moving
/// into another block swaps the model with an upgrade effect. It also marks where a finished cycle's coins appear.
class ProcessorView : public engine::Component {
public:
    void Inject(engine::Container& container) override { container.Call(*this, &ProcessorView::Constructor); }
    /// Hides every model until the building's record says which one shows.
    void Constructor(effects::IVFXService* vfxService);

    /// Shows the model of the block that holds `level`; level 0 (never bought) changes nothing.
    void Build(int level, const ProductionConfig& config);
    /// The block index of `level`: the first milestone above it, else the last one.
    static int ModelIndex(int level, const std::vector<int>& milestones);

    /// Where a finished cycle's coins appear; null when the view marks no place.
    engine::Transform* RevenueVfxSpawn() const;
    int CurrentModelIndex() const { return _currentModelIndex; }

    void Describe(engine::Fields& f) override;

private:
    void Show(int index);

    std::vector<engine::Ref<engine::SceneObject>> _models;
    engine::Ref<engine::SceneObject> _revenueVfxSpawn;
    effects::IVFXService* _vfxService = nullptr;
    int _currentModelIndex = 0;
};

}  // namespace game::production
