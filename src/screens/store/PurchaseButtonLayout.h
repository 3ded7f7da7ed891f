#pragma once

#include <memory>
#include <string>

#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/store/payments/IPaymentMethod.h"
#include "screens/store/TextModels.h"

namespace screens::store {

/// One look of the purchase button: its gradient and lip colours and the colour of its price, as hex text (an empty
/// colour keeps what the template has).
struct ButtonLook {
    std::string Top;
    std::string Bottom;
    std::string Lip;
    std::string Price;

    void Describe(engine::Fields& f) {
        f("top", Top);
        f("bottom", Bottom);
        f("lip", Lip);
        f("price", Price);
    }
};

/// The three looks of a purchase button: yellow for a price, green for what can be had now, grey for what cannot.
struct ButtonLooks {
    ButtonLook Yellow;
    ButtonLook Green;
    ButtonLook Grey;

    void Describe(engine::Fields& f) {
        f("Yellow", Yellow);
        f("Green", Green);
        f("Grey", Grey);
    }
};

/// A store item's button, bound to one payment at a time. It shows the text model's words, a price on a plate with
/// the price resource's icon, or a plain caption; a tap asks the payment to pay and grant. For a price, "Open" and
/// "Free" its colour follows the payment's availability. Binding another payment lets go of the previous one. A
/// grey button still takes taps: the payment refuses by itself.
class PurchaseButtonLayout : public core::widgets::ButtonLayout {
public:
    void Initialize(std::shared_ptr<ITextModel> textModel,
                    std::shared_ptr<game::store::payments::IPaymentMethod> payment);
    void SetAvailability(bool available);
    void SetAdsImageActive(bool active);
    void SetResourceImageSprite(const std::string& sprite);

    game::store::payments::IPaymentMethod* Payment() const { return _payment.get(); }
    const ITextModel* Text() const { return _textModel.get(); }

    void Describe(engine::Fields& f) override;

private:
    void Paint(const ButtonLook& look);
    const ButtonLook& LookOf(ButtonFace face) const;

    engine::Ref<engine::ui::Text> _plateText;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Image> _resourceImg;
    engine::Ref<engine::ui::Panel> _buttonImg;
    ButtonLooks _spritesCollection;
    engine::Ref<engine::SceneObject> _textContainer;
    engine::Ref<engine::SceneObject> _plateContainer;
    engine::Ref<engine::SceneObject> _adsImage;
    float _lipHeight = 7;
    std::shared_ptr<ITextModel> _textModel;
    std::shared_ptr<game::store::payments::IPaymentMethod> _payment;
};

}  // namespace screens::store
