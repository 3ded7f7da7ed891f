/*
 * Binds a purchase button to a text model and a payment method, and paints it to match. Initialize
 * first drops the ties to the previous payment, then sets words, price picture and colours, and
 * last connects the tap and, if the model asks for it, availability. A price shows the plate
 * container and its picture; without one the plain text container shows instead. Availability
 * repaints the button through the same Paint as the face does.
 */
#include "screens/store/PurchaseButtonLayout.h"

#include "engine/assets/Colour.h"

namespace screens::store {

namespace {

void SetLabel(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetObjectActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void PurchaseButtonLayout::Initialize(std::shared_ptr<ITextModel> textModel,
                                      std::shared_ptr<game::store::payments::IPaymentMethod> payment) {
    // This must come before _payment is overwritten, or the old payment would keep its
    // subscription and its click listener would stay beside the new one.
    if (_payment) {
        RemoveAllListeners();
        _payment->OnAvailabilityChange().Unsubscribe(*this);
    }
    _textModel = std::move(textModel);
    _payment = std::move(payment);
    const std::string words = _textModel ? _textModel->GetText() : std::string();
    // Both labels get the same words, because the price alone decides below which of their
    // containers is visible.
    SetLabel(_plateText.Get(), words);
    SetLabel(_text.Get(), words);

    const core::resources::IResourceConfig* price = _textModel ? _textModel->PriceResource() : nullptr;
    if (price != nullptr) {
        SetResourceImageSprite(price->GetSprite());
    }
    Paint(LookOf(_textModel ? _textModel->Face() : ButtonFace::Green));
    if (_resourceImg) {
        _resourceImg->Object().SetActive(price != nullptr);
    }
    SetObjectActive(_plateContainer.Get(), price != nullptr);
    SetObjectActive(_textContainer.Get(), price == nullptr);

    if (!_payment) {
        return;
    }
    // The listener holds the payment weakly, so it does not keep it alive; a tap after the payment
    // is gone does nothing.
    std::weak_ptr<game::store::payments::IPaymentMethod> bound = _payment;
    AddOnClickListener(*this, [bound] {
        if (auto payment = bound.lock()) {
            payment->InitiatePurchase(true);
        }
    });
    if (_textModel && _textModel->FollowsAvailability()) {
        // Painted at once, without waiting for a change, and after the face, which it overrides: a
        // Yellow button turns Grey when its payment is unavailable.
        SetAvailability(_payment->IsAvailable());
        _payment->OnAvailabilityChange().Subscribe(*this, [this](bool available) { SetAvailability(available); });
    }
}

// Changes only the colours; the click listener stays connected.
void PurchaseButtonLayout::SetAvailability(bool available) {
    Paint(available ? _spritesCollection.Green : _spritesCollection.Grey);
}

void PurchaseButtonLayout::SetAdsImageActive(bool active) { SetObjectActive(_adsImage.Get(), active); }

void PurchaseButtonLayout::SetResourceImageSprite(const std::string& sprite) {
    if (_resourceImg) {
        _resourceImg->SetSprite(sprite);
    }
}

const ButtonLook& PurchaseButtonLayout::LookOf(ButtonFace face) const {
    switch (face) {
        case ButtonFace::Yellow:
            return _spritesCollection.Yellow;
        case ButtonFace::Grey:
            return _spritesCollection.Grey;
        // Green leaves the switch, so a value outside the enumerators also gets the green look.
        case ButtonFace::Green:
            break;
    }
    return _spritesCollection.Green;
}

void PurchaseButtonLayout::Paint(const ButtonLook& look) {
    engine::ui::Panel* panel = _buttonImg.Get();
    if (panel == nullptr) {
        return;
    }
    const auto top = engine::ParseColour(look.Top);
    const auto bottom = engine::ParseColour(look.Bottom);
    // The gradient needs both colours. If only Bottom cannot be parsed, the old gradient stays
    // while the lip and price colours are still applied.
    if (top && bottom) {
        panel->SetGradient(*top, *bottom);
    }
    if (const auto lip = engine::ParseColour(look.Lip)) {
        panel->SetLip(_lipHeight, *lip);
    }
    const auto price = engine::ParseColour(look.Price);
    if (engine::ui::Text* plate = _plateText.Get(); plate != nullptr && price) {
        plate->SetColour(*price);
    }
}

void PurchaseButtonLayout::Describe(engine::Fields& f) {
    ButtonLayout::Describe(f);
    f("plateText", _plateText);
    f("text", _text);
    f("resourceImg", _resourceImg);
    f("buttonImg", _buttonImg);
    f("spritesCollection", _spritesCollection);
    f("textContainer", _textContainer);
    f("plateContainer", _plateContainer);
    f("adsImage", _adsImage);
    f("lipHeight", _lipHeight);
}

}  // namespace screens::store
