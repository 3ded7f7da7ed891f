#pragma once

#include <memory>

#include "core/IKeyHolder.h"
#include "core/clock/TimeTweener.h"
#include "engine/container/Inject.h"
#include "screens/sidepanel/DynamicPanelModel.h"

namespace screens::sidepanel {

/// Builds a slot's parts from a creation model, of the kind the model declares.
class SlotFactory {
public:
    ENGINE_INJECT(SlotFactory(core::clock::TimeTweenerFactory& timeTweenerFactory))
        : _timeTweenerFactory(timeTweenerFactory) {}

    /// Throws `std::out_of_range` ("creationModel") for a model of no known kind, or none.
    std::unique_ptr<SlotContainer> CreateSlotContainer(const std::shared_ptr<ISlotCreationModel>& creationModel);

private:
    core::clock::TimeTweenerFactory& _timeTweenerFactory;
};

/// What features call to fill the side panel.
class IDynamicPanelController {
public:
    virtual ~IDynamicPanelController() = default;

    /// Raised when the panel is going, so that holders of it let go.
    virtual engine::Event<>& OnDestroyController() = 0;
    virtual void DestroyController() = 0;
    /// Adds a slot under the key unless one is there; a timed slot starts counting at once.
    virtual void AddSlot(const core::IKeyHolder& keyHolder, std::shared_ptr<ISlotCreationModel> creationModel) = 0;
    virtual void DestroySlot(const core::IKeyHolder& keyHolder) = 0;
    /// When `from` has a slot and `to` has none, a new slot under `to` takes its place; otherwise nothing.
    virtual void ReplaceSlotWithNew(const core::IKeyHolder& from, const core::IKeyHolder& to,
                                    std::shared_ptr<ISlotCreationModel> creationModel) = 0;
    virtual bool HasSlot(const core::IKeyHolder& keyHolder) const = 0;
};

/// The panel's facade over its registry. A timed slot's expiry removes that very slot, never a later one that
/// took its key, and a slot the registry refused is never run.
class DynamicPanelController : public IDynamicPanelController, public engine::Owner {
public:
    ENGINE_INJECT(DynamicPanelController(IDynamicPanelModel& model, SlotFactory& slotFactory))
        : _model(model), _slotFactory(slotFactory) {}

    engine::Event<>& OnDestroyController() override { return _onDestroyController; }
    void DestroyController() override { _onDestroyController.Raise(); }
    void AddSlot(const core::IKeyHolder& keyHolder, std::shared_ptr<ISlotCreationModel> creationModel) override;
    void DestroySlot(const core::IKeyHolder& keyHolder) override { _model.DestroySlot(keyHolder); }
    void ReplaceSlotWithNew(const core::IKeyHolder& from, const core::IKeyHolder& to,
                            std::shared_ptr<ISlotCreationModel> creationModel) override;
    bool HasSlot(const core::IKeyHolder& keyHolder) const override { return _model.HasSlot(keyHolder); }

private:
    void RunTimer(const std::string& key, SlotContainer& slot);

    IDynamicPanelModel& _model;
    SlotFactory& _slotFactory;
    engine::Event<> _onDestroyController;
};

}  // namespace screens::sidepanel
