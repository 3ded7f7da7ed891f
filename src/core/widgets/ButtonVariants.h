/*
 * Adds captions, icons and prices to the common button as references, with setters that pass new
 * content to them. A setter does nothing when its reference is empty, so a layout may leave a part
 * out. Each `Describe` calls its base first; a new variant that skips this loses the inherited
 * fields.
 */
#pragma once

#include <string>

#include "core/widgets/ButtonLayout.h"
#include "core/windows/CommonWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core::widgets {

/// A button with a caption.
class ButtonWithText : public ButtonLayout {
public:
    void SetText(std::string text) {
        if (Text) {
            Text->SetText(std::move(text));
        }
    }
    void Describe(engine::Fields& f) override {
        ButtonLayout::Describe(f);
        f("Text", Text);
    }
    engine::Ref<engine::ui::Text> Text;
};

/// A button with a caption and an icon.
class ButtonWithImage : public ButtonWithText {
public:
    void SetIcon(std::string picture) {
        if (Icon) {
            Icon->SetSprite(std::move(picture));
        }
    }
    void Describe(engine::Fields& f) override {
        // The chain runs down to `ButtonLayout`, so the button's own fields come first, then the
        // caption, then the icon.
        ButtonWithText::Describe(f);
        f("Icon", Icon);
    }
    engine::Ref<engine::ui::Image> Icon;
};

/// A price button: a header over a resource icon and its cost.
class ButtonWithResource : public ButtonLayout {
public:
    void SetTextHeader(std::string text) {
        if (textHeader) {
            textHeader->SetText(std::move(text));
        }
    }
    void SetTextCost(std::string text) {
        if (textCost) {
            textCost->SetText(std::move(text));
        }
    }
    void SetResourceIcon(std::string picture) {
        if (iconResource) {
            iconResource->SetSprite(std::move(picture));
        }
    }
    void SetActiveImageResource(bool active) {
        if (iconResource) {
            // Switches the icon's whole object, so anything placed under it goes and returns with
            // it.
            iconResource->Object().SetActive(active);
        }
    }
    void Describe(engine::Fields& f) override {
        ButtonLayout::Describe(f);
        f("textHeader", textHeader);
        f("textCost", textCost);
        f("iconResource", iconResource);
    }
    engine::Ref<engine::ui::Text> textHeader;
    engine::Ref<engine::ui::Text> textCost;
    engine::Ref<engine::ui::Image> iconResource;
};

/// The prestige button, with a second price.
class ButtonPrestigeLayout : public ButtonWithResource {
public:
    void SetWineCost(std::string text) {
        if (_wineCost) {
            _wineCost->SetText(std::move(text));
        }
    }
    void Describe(engine::Fields& f) override {
        // Brings in the header, the first cost and the icon along with the common button fields.
        ButtonWithResource::Describe(f);
        f("_wineCost", _wineCost);
    }

private:
    engine::Ref<engine::ui::Text> _wineCost;
};

/// A window's close button.
class CloseButtonLayout : public ButtonLayout, public windows::ICloseButtonLayout {
public:
    void AddOnClickListener(const engine::Owner& owner, std::function<void()> listener) override {
        // `ButtonLayout` has a method of the same name, which this one hides while serving the
        // window interface. The qualifier is needed: without it the call would come back here
        // endlessly.
        ButtonLayout::AddOnClickListener(owner, std::move(listener));
    }
};

}  // namespace core::widgets
