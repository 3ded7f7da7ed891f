/*
 * Turns a building's level into one visible model. Build maps the level to an index through the
 * configured milestones, drops an index that has no model behind it, and passes the rest to Show.
 * Show remembers the last index, so a further level inside the same block swaps nothing and plays
 * no effect.
 */
#include "game/production/ProcessorView.h"

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace game::production {

void ProcessorView::Describe(engine::Fields& f) {
    f("models", _models);
    f("revenueVfxSpawn", _revenueVfxSpawn);
}

void ProcessorView::Constructor(effects::IVFXService* vfxService) {
    _vfxService = vfxService;
    for (const auto& model : _models) {
        if (model) {
            model->SetActive(false);
        }
    }
}

engine::Transform* ProcessorView::RevenueVfxSpawn() const {
    return _revenueVfxSpawn ? &_revenueVfxSpawn->GetTransform() : nullptr;
}

// With milestones 10 and 25, level 9 gives 0, level 10 gives 1 and level 40 stays at 1. An empty
// list gives -1, which Build turns away.
int ProcessorView::ModelIndex(int level, const std::vector<int>& milestones) {
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        if (level < milestones[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(milestones.size()) - 1;
}

void ProcessorView::Build(int level, const ProductionConfig& config) {
    if (level == 0) {
        return;
    }
    const int index = ModelIndex(level, config.UpgradeMilestones());
    // Show indexes the list and dereferences the model without tests of its own, so both are
    // settled here.
    if (index < 0 || index >= static_cast<int>(_models.size()) || !_models[static_cast<std::size_t>(index)]) {
        return;
    }
    Show(index);
}

void ProcessorView::Show(int index) {
    // The remembered index starts at 0, so a first call with 0 skips the effect; the last line
    // still shows the model that Constructor hid.
    if (index != _currentModelIndex) {
        for (const auto& model : _models) {
            if (model) {
                model->SetActive(false);
            }
        }
        glm::vec3 position = GetTransform().Position();
        if (auto* obstacle = Object().GetComponent<engine::NavObstacle>()) {
            position += obstacle->Center();
        }
        _currentModelIndex = index;
        if (_vfxService) {
            _vfxService->SpawnVFX(effects::VFXEventType::ObjectUpgraded, position, &GetTransform());
        }
    }
    _models[static_cast<std::size_t>(index)]->SetActive(true);
}

}  // namespace game::production
