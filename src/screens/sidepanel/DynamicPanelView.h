#pragma once

#include <string>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "screens/sidepanel/DynamicPanelConfig.h"
#include "screens/sidepanel/DynamicPanelModel.h"
#include "screens/sidepanel/SlotViews.h"

namespace screens::sidepanel {

/// The object under which slot views are built, in the order the slots came.
class PanelSlotsHolderView : public core::layouts::Layout {};

class ISlotViewFactory {
public:
    virtual ~ISlotViewFactory() = default;
    /// Throws `std::out_of_range` ("slotContainer") for a slot of no known kind.
    virtual SlotView& CreateSlotView(SlotContainer& slotContainer) = 0;
};

/// Builds each slot's view from the panel's template for its kind, as the holder's last child.
class SlotViewFactory : public ISlotViewFactory {
public:
    SlotViewFactory(core::layouts::ILayoutBuilderService& layoutBuilder, const DynamicPanelConfig& panelConfig,
                    PanelSlotsHolderView& root, game::tutorial::FTUEContainer* ftueContainer)
        : _ftueContainer(ftueContainer), _layoutBuilder(layoutBuilder), _panelConfig(panelConfig), _root(root) {}

    SlotView& CreateSlotView(SlotContainer& slotContainer) override;

private:
    template <class TView>
    TView& Build(const engine::SceneTemplate* source);

    game::tutorial::FTUEContainer* _ftueContainer;
    core::layouts::ILayoutBuilderService& _layoutBuilder;
    const DynamicPanelConfig& _panelConfig;
    PanelSlotsHolderView& _root;
};

/// Follows the registry: a view for each slot added, moved into the old one's place on a replacement, destroyed
/// with its slot.
class DynamicPanelView : public core::layouts::Layout {
public:
    void Construct(ISlotViewFactory& viewFactory, IDynamicPanelModel& model);

    /// The first live slot view under the panel with that key; null when there is none.
    SlotView* GetSlot(const std::string& key) const;
    void Destroy() override;
    void Inject(engine::Container& container) override;

private:
    void CreateSlot(SlotContainer& slot);
    void DestroySlot(const core::IKeyHolder& key);
    void ReplaceSlot(const core::IKeyHolder& keyFrom, const core::IKeyHolder& keyTo);

    ISlotViewFactory* _viewFactory = nullptr;
    IDynamicPanelModel* _model = nullptr;
};

}  // namespace screens::sidepanel
