/*
 * Turns the panel model's slot events into views in the scene. An added slot goes to the factory,
 * which picks a template by kind, builds the view under the holder, injects the slot into it and
 * gives the slot a pointer to its view. Removal and replacement carry only keys, so the panel
 * searches its children for the view instead of keeping a table. The subscriptions made in
 * Construct last until Destroy.
 */
#include "screens/sidepanel/DynamicPanelView.h"

#include <stdexcept>

#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace screens::sidepanel {

// Throws on a missing template or a failed build, so callers can use the returned reference
// without a null check.
template <class TView>
TView& SlotViewFactory::Build(const engine::SceneTemplate* source) {
    if (source == nullptr) {
        throw std::runtime_error("the side panel has no template for a " + engine::TypeNameOf(typeid(TView)));
    }
    auto* view = _layoutBuilder.BuildLayout<TView>(_root, *source);
    if (view == nullptr) {
        throw std::runtime_error("the side panel's template " + source->Path() + " is no " +
                                 engine::TypeNameOf(typeid(TView)));
    }
    return *view;
}

SlotView& SlotViewFactory::CreateSlotView(SlotContainer& slotContainer) {
    // Each kind of slot is its own exact class, which says its kind.
    switch (slotContainer.Kind()) {
        case SlotKind::Button: {
            auto& view = Build<ButtonSlotView>(_panelConfig.ButtonSlotTemplate());
            // The cast relies on each container class being final and returning its own kind.
            // Inject must come before InjectFtue, which reads the slot key that Inject stores.
            view.Inject(static_cast<ButtonSlotContainer&>(slotContainer));
            view.InjectFtue(_ftueContainer);
            slotContainer.SetView(&view);
            return view;
        }
        case SlotKind::Time: {
            auto& view = Build<TimeSlotView>(_panelConfig.TimeSlotTemplate());
            view.Inject(static_cast<TimeSlotContainer&>(slotContainer));
            slotContainer.SetView(&view);
            return view;
        }
        case SlotKind::ButtonTime: {
            auto& view = Build<ButtonTimeSlotView>(_panelConfig.ButtonTimeSlotTemplate());
            view.Inject(static_cast<ButtonTimeSlotContainer&>(slotContainer));
            slotContainer.SetView(&view);
            return view;
        }
    }
    throw std::out_of_range("slotContainer");
}

void DynamicPanelView::Inject(engine::Container& container) {
    Construct(container.Resolve<ISlotViewFactory>(), container.Resolve<IDynamicPanelModel>());
}

void DynamicPanelView::Construct(ISlotViewFactory& viewFactory, IDynamicPanelModel& model) {
    _viewFactory = &viewFactory;
    _model = &model;
    _model->OnSlotAdded().Subscribe(*this, &DynamicPanelView::CreateSlot);
    _model->OnSlotRemoved().Subscribe(*this, &DynamicPanelView::DestroySlot);
    _model->OnSlotReplaced().Subscribe(*this, &DynamicPanelView::ReplaceSlot);
}

void DynamicPanelView::CreateSlot(SlotContainer& slot) { _viewFactory->CreateSlotView(slot); }

void DynamicPanelView::DestroySlot(const core::IKeyHolder& key) {
    if (SlotView* view = GetSlot(key.GetKey())) {
        view->Destroy();
    }
}

// Needs both views live, so the old slot's view must not be destroyed before this runs. A new view
// built last, at index 3, takes index 0 if the old one stands there.
void DynamicPanelView::ReplaceSlot(const core::IKeyHolder& keyFrom, const core::IKeyHolder& keyTo) {
    SlotView* from = GetSlot(keyFrom.GetKey());
    SlotView* to = GetSlot(keyTo.GetKey());
    if (from == nullptr || to == nullptr) {
        return;
    }
    to->GetTransform().SetSiblingIndex(from->GetTransform().SiblingIndex());
}

SlotView* DynamicPanelView::GetSlot(const std::string& key) const {
    for (SlotView* view : Object().GetComponentsInChildren<SlotView>()) {
        // A view already being destroyed can still be among the children; skipping it lets a new
        // slot with the same key be found.
        if (!view->Object().Destroying() && view->SlotKey() == key) {
            return view;
        }
    }
    return nullptr;
}

void DynamicPanelView::Destroy() {
    // Without a model there is nothing to unsubscribe, as when Construct never ran or Destroy
    // already did.
    if (_model != nullptr) {
        _model->OnSlotAdded().Unsubscribe(*this, &DynamicPanelView::CreateSlot);
        _model->OnSlotRemoved().Unsubscribe(*this, &DynamicPanelView::DestroySlot);
        _model->OnSlotReplaced().Unsubscribe(*this, &DynamicPanelView::ReplaceSlot);
        _model = nullptr;
    }
    Layout::Destroy();
}

}  // namespace screens::sidepanel
