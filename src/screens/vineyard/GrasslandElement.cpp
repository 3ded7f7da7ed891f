/*
 * Switches one plot between three looks: bought with neither hint nor button, waiting with the
 * hint, or on sale with the button. `SetBought` also reaches the linked next element, so the
 * owner's later call on that one overrides the look it was given. Unassigned widgets are skipped
 * throughout.
 */
#include "screens/vineyard/GrasslandElement.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::vineyard {

void GrasslandElement::Describe(engine::Fields& f) {
    f("_buyButton", _buyButton);
    f("_fieldName", _fieldName);
    f("_buyPrevious", _buyPrevious);
    f("_selectSort", _selectSort);
    f("_growTime", _growTime);
    f("_bushes", _bushes);
    f("_seeding", _seeding);
    f("_element", _element);
}

void GrasslandElement::KeepTemplates() {
    // Reads the labels once only: after the first fill they hold a value in place of "{0}", and
    // reading them again would freeze that value into the template.
    if (_templatesKept) {
        return;
    }
    _templatesKept = true;
    if (_fieldName) {
        _nameTemplate = _fieldName->Content();
    }
    if (_buyPrevious) {
        _buyPreviousTemplate = _buyPrevious->Content();
    }
}

std::string GrasslandElement::Fill(const std::string& pattern, const std::string& value) {
    std::string text = pattern;
    // Only the first "{0}" is replaced, so "Plot {0}" with "4" gives "Plot 4"; a pattern without
    // one comes back unchanged.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

void GrasslandElement::SetLabel(engine::Ref<engine::ui::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void GrasslandElement::SetCost(const std::string& cost) {
    if (_buyButton) {
        _buyButton->SetTextCost(cost);
    }
}

void GrasslandElement::SetFieldName(const std::string& name) {
    KeepTemplates();
    SetLabel(_fieldName, Fill(_nameTemplate, name));
}

void GrasslandElement::SetBought() {
    if (_element) {
        _element->SetReadyToBuy();
    }
    if (_buyPrevious) {
        _buyPrevious->Object().SetActive(false);
    }
    if (_buyButton) {
        _buyButton->Object().SetActive(false);
    }
}

GrasslandElement& GrasslandElement::Subscribe(std::function<bool()> action) {
    if (_buyButton) {
        _buyButton->AddOnClickListener(*this, [this, action = std::move(action)] {
            // A false result leaves the button in place for another try.
            if (action()) {
                SetBought();
            }
        });
    }
    return *this;
}

// `index` is printed as given, so the caller passes the previous plot's displayed number.
void GrasslandElement::SetBuyPrevious(int index) {
    KeepTemplates();
    if (_buyPrevious) {
        _buyPrevious->Object().SetActive(true);
        _buyPrevious->SetText(Fill(_buyPreviousTemplate, std::to_string(index)));
    }
    if (_buyButton) {
        _buyButton->Object().SetActive(false);
    }
    if (_selectSort) {
        _selectSort->SetActive(false);
    }
}

// Shows the button only; whether it accepts taps is set through `SetInteractable`.
void GrasslandElement::SetReadyToBuy() {
    if (_buyPrevious) {
        _buyPrevious->Object().SetActive(false);
    }
    if (_buyButton) {
        _buyButton->Object().SetActive(true);
    }
    if (_selectSort) {
        _selectSort->SetActive(false);
    }
}

void GrasslandElement::SetInteractable(bool interactable) {
    if (_buyButton) {
        _buyButton->SetInteractable(interactable);
    }
}

// Clears the buy button's listeners altogether, including any not added by `Subscribe`.
void GrasslandElement::Unsubscribe() {
    if (_buyButton) {
        _buyButton->RemoveAllListeners();
    }
}

}  // namespace screens::vineyard
