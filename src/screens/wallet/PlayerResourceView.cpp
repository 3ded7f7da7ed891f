/*
 * Pairs the entries of the resource bar with the wallet's slots and keeps their amounts current.
 * SetupView builds the pairs, sets the icons and subscribes to each paired slot; after that, a
 * change in one slot runs Refresh, which rewrites the amounts of all pairs. Inject swaps in the
 * container's number format if there is one.
 */
#include "screens/wallet/PlayerResourceView.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace screens::wallet {

void ResourceInnerView::Describe(engine::Fields& f) {
    f("_resource", _resource);
    f("Icon", Icon);
    f("Text", Text);
}

void PlayerResourceView::SetupView(game::wallet::PlayerResourcesModel& model, game::effects::IVFXService& vfxService) {
    _model = &model;
    for (const core::resources::IResourceConfig* resource : model.GetAllResourceConfigsInSlots()) {
        for (ResourceInnerView& view : _views) {
            if (view.Resource() != nullptr && view.Resource()->GetName() == resource->GetName()) {
                if (engine::ui::Image* icon = view.Icon.Get()) {
                    if (auto* rect = icon->Object().GetComponent<engine::ui::RectTransform>()) {
                        vfxService.AddLayout(view.Resource()->GetKey(), *rect);
                    }
                }
                // The pair points into _views, so that vector must not grow or be reassigned
                // afterwards. Two entries with the same resource name both get a pair.
                _tuples.push_back(Tuple{resource, &view});
            }
        }
    }
    for (const Tuple& tuple : _tuples) {
        if (engine::ui::Image* icon = tuple.view->Icon.Get()) {
            icon->SetSprite(tuple.slotResource->GetSprite());
        }
        model.GetObservable(*tuple.view->Resource())
            .Observable()
            .SlotChange()
            .Subscribe(*this, [this](const game::warehouses::IReadOnlySlotData&) { Refresh(); });
    }
    Refresh();
}

void PlayerResourceView::Refresh() {
    for (const Tuple& tuple : _tuples) {
        if (engine::ui::Text* text = tuple.view->Text.Get()) {
            text->SetText(_format->FormatBigNum(_model->GetSlotData(*tuple.view->Resource()).Value(), 1));
        }
    }
}

void PlayerResourceView::Describe(engine::Fields& f) { f("_views", _views); }

void PlayerResourceView::Inject(engine::Container& container) {
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
        // Before SetupView there are no pairs, so the loop does not run and the null _model is not
        // read.
        Refresh();
    }
}

}  // namespace screens::wallet
