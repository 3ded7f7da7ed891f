/*
 * Turns one transport system into a run of rows under a parent layout. Create chooses the rows by
 * the model's type and puts the header first; the CreateItemLayout template builds each further
 * row, fills it from the model and, given a key, passes it to AddFocus. A template that yields no
 * layout of the wanted kind ends the run with a runtime_error.
 */
#include "screens/shop/TransportItemLayoutFactory.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "screens/shop/HeaderLayout.h"

namespace screens::shop {

using game::transport::TransportType;

void TransportItemLayoutFactory::Create(game::transport::TransportSystemModel& model, core::layouts::ILayout& parent) {
    if (model.Type() == TransportType::Loader) {
        CreateHeaderLayout(LoaderTitle, model.Description(), parent);
        CreateItemLayout<LoaderUpgradeLayout>(_templates.loaderUpgrade, model, parent, model.Key());
    } else if (model.Type() == TransportType::Truck) {
        CreateHeaderLayout(TruckTitle, model.Description(), parent);
        // The empty key makes CreateItemLayout skip AddFocus, so this row needs no button and the
        // system's key marks the upgrade row alone.
        CreateItemLayout<TruckInfoLayout>(_templates.truckInfo, model, parent, "");
        CreateItemLayout<TruckUpgradeLayout>(_templates.truckUpgrade, model, parent, model.Key());
    }
}

core::layouts::ILayout& TransportItemLayoutFactory::CreateHeaderLayout(const std::string& title,
                                                                       const std::string& description,
                                                                       core::layouts::ILayout& parent) {
    auto* header = _layoutBuilder.BuildLayout<HeaderLayout>(parent, _templates.header);
    if (header == nullptr) {
        throw std::runtime_error("the header template " + _templates.header.Path() + " has no header layout");
    }
    header->SetDescription(description);
    header->SetTitle(title);
    return *header;
}

void TransportItemLayoutFactory::AddFocus(TransportItemLayout& row, const std::string& focusKey) {
    core::widgets::ButtonLayout* button = row.FirstButton();
    if (button == nullptr) {
        throw std::runtime_error("the transport row " + engine::ScenePath(row.GetSceneObject()) +
                                 " has no button for the key " + focusKey);
    }
    // The key is set before Construct, so the container is handed a component that already carries
    // it. Without a container the component is still added and keyed.
    auto& focus = button->GetSceneObject().AddComponent<game::tutorial::highlight::FocusUiObject>();
    focus.SetKey(focusKey);
    if (_ftueContainer) {
        focus.Construct(*_ftueContainer);
    }
}

}  // namespace screens::shop
