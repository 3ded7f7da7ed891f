/*
 * Switches an order card between two looks, offered and accepted. Both go through SetCaption for
 * the gradient, the caption text and its colour, and then swap the accept button for the progress
 * bar or back. The wanted resource is looked up in the configs that Inject hands over through
 * Construct, so the container has to be applied before SetAvailable for the icon, amount and name
 * to appear.
 */
#include "screens/winery/WineryOrderLayout.h"

#include "engine/container/Container.h"
#include "engine/runtime/Cast.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Describe.h"

namespace screens::winery {

void WineryOrderLayout::Describe(engine::Fields& f) {
    f("_wineLibraryOrderText", _wineLibraryOrderText);
    engine::ui::DescribeColour(f, "_colorBgDeliveryOrder", _colorBgDeliveryOrder);
    engine::ui::DescribeColour(f, "_colorBgDeliveryOrderBottom", _colorBgDeliveryOrderBottom);
    engine::ui::DescribeColour(f, "_textColorWineLibratyOrder", _textColorWineLibratyOrder);
    f("_queuninOrderText", _queuninOrderText);
    engine::ui::DescribeColour(f, "_colorQueuningOrder", _colorQueuningOrder);
    engine::ui::DescribeColour(f, "_colorQueuningOrderBottom", _colorQueuningOrderBottom);
    engine::ui::DescribeColour(f, "_textColorQueueOrder", _textColorQueueOrder);
    f("_bgCaption", _bgCaption);
    f("_captionText", _captionText);
    f("_required", _required);
    f("_requiredText", _requiredText);
    f("_buttonAccept", _buttonAccept);
    f("_buttonReject", _buttonReject);
    f("_orderProgress", _orderProgress);
}

// The container supplies Construct's argument, which is how _resources gets its value.
void WineryOrderLayout::Inject(engine::Container& container) { container.Call(*this, &WineryOrderLayout::Construct); }

void WineryOrderLayout::SetCaption(const glm::vec4& top, const glm::vec4& bottom, const std::string& text,
                                   const glm::vec4& colour) {
    if (_bgCaption) {
        _bgCaption->SetGradient(top, bottom);
    }
    if (_captionText) {
        _captionText->SetText(text);
        _captionText->SetColour(colour);
    }
}

// Undoes what SetAccepted changed, so a card can be used again for a new offer after an accepted
// one.
void WineryOrderLayout::SetAvailable(game::orders::IOrder& order) {
    SetSceneObjectActive(true);
    SetCaption(_colorBgDeliveryOrder, _colorBgDeliveryOrderBottom, _wineLibraryOrderText, _textColorWineLibratyOrder);
    const game::orders::TransportationData& wanted = order.OrderData().TransportationsData();
    // Before Construct has run there are no configs to look in; the caption and the buttons still
    // change, and the resource part keeps its earlier content.
    if (_resources != nullptr) {
        const core::resources::ResourceConfig& resource = _resources->Resource(wanted.Key);
        if (_required) {
            _required->SetIcon(resource.GetSprite());
            // The target value is cast to a whole number first, so the card shows no decimals.
            _required->SetText(std::to_string(engine::SaturatingCast<long long>(wanted.TargetValue)));
        }
        if (_requiredText) {
            _requiredText->SetText(resource.GetName());
        }
    }
    if (_buttonAccept) {
        _buttonAccept->SetActive(true);
    }
    if (_orderProgress) {
        _orderProgress->SetSceneObjectActive(false);
    }
}

// The order itself is not read: the resource shown by SetAvailable stays as it is, and so does the
// card's own active state.
void WineryOrderLayout::SetAccepted(game::orders::IOrder&) {
    SetCaption(_colorQueuningOrder, _colorQueuningOrderBottom, _queuninOrderText, _textColorQueueOrder);
    if (_buttonAccept) {
        _buttonAccept->SetActive(false);
    }
    if (_orderProgress) {
        _orderProgress->SetSceneObjectActive(true);
    }
}

}  // namespace screens::winery
