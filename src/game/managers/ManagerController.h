#pragma once

#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"
#include "game/managers/ManagerModel.h"
#include "game/managers/ManagerView.h"

namespace game::managers {

class IManagerController {
public:
    virtual ~IManagerController() = default;
    virtual IManagerModel& Model() = 0;
};

/// Shows a manager's character exactly while the manager is hired, from the moment both are made.
class ManagerController : public IManagerController, public engine::Owner {
public:
    ENGINE_INJECT(ManagerController(IManagerModel& model, ManagerView& view));

    IManagerModel& Model() override { return _model; }

private:
    void ApplyVisibility();

    IManagerModel& _model;
    engine::Ref<ManagerView> _view;
};

}  // namespace game::managers
