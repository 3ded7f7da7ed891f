#pragma once

#include <functional>
#include <string>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonVariants.h"
#include "core/windows/ShopTrigger.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace screens::vineyard {

/// One plot of the fields window: its number, its price and buy button or, while an earlier plot is still to buy,
/// a hint naming that plot, and once bought its figures. The name and hint labels keep the text they are made
/// with as the template their "{0}" is filled into.
class GrasslandElement : public core::layouts::Layout, public core::windows::IInteractive {
public:
    /// "Free" for exactly 0, else the shortened amount with one decimal.
    void SetCost(const std::string& cost);
    void SetFieldName(const std::string& name);
    /// Hides the hint and the buy button, and offers the next plot for sale.
    void SetBought();
    /// On a tap of the buy button: `action`, and when it reports the plot bought, `SetBought`.
    GrasslandElement& Subscribe(std::function<bool()> action);
    void SetBuyPrevious(int index);
    void SetReadyToBuy();
    void SetInteractable(bool interactable) override;
    void Unsubscribe();
    void SetBushesCount(std::string text) { SetLabel(_bushes, std::move(text)); }
    void SetSeedingCount(std::string text) { SetLabel(_seeding, std::move(text)); }
    void SetGrowTime(std::string text) { SetLabel(_growTime, std::move(text)); }
    void SetDepend(GrasslandElement* next) { _element = next; }

    core::widgets::ButtonWithResource* BuyButton() const { return _buyButton.Get(); }

    void Describe(engine::Fields& f) override;

private:
    /// The labels' texts as made, read before the first fill (which may come before this element's first frame).
    void KeepTemplates();
    static void SetLabel(engine::Ref<engine::ui::Text>& label, std::string text);
    static std::string Fill(const std::string& pattern, const std::string& value);

    engine::Ref<core::widgets::ButtonWithResource> _buyButton;
    engine::Ref<engine::ui::Text> _fieldName;
    engine::Ref<engine::ui::Text> _buyPrevious;
    engine::Ref<engine::SceneObject> _selectSort;
    engine::Ref<engine::ui::Text> _growTime;
    engine::Ref<engine::ui::Text> _bushes;
    engine::Ref<engine::ui::Text> _seeding;
    engine::Ref<GrasslandElement> _element;
    std::string _nameTemplate;
    std::string _buyPreviousTemplate;
    bool _templatesKept = false;
};

}  // namespace screens::vineyard
