#pragma once

#include <string>

#include "core/layouts/Layout.h"
#include "engine/assets/Colour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace screens::shop {

/// A titled section header of a shop list, with a line that says what the section is about, over a background
/// whose colour a list may set.
class HeaderLayout : public core::layouts::Layout {
public:
    void SetTitle(std::string title) {
        if (_title) {
            _title->SetText(std::move(title));
        }
    }
    void SetDescription(std::string description) {
        if (_description) {
            _description->SetText(std::move(description));
        }
    }

    /// A colour given as hex text ("C9487A"); text that is no colour leaves the background as it is.
    void SetBackgroundColor(const std::string& colour) {
        const std::optional<glm::vec4> parsed = engine::ParseColour(colour);
        if (_bg && parsed) {
            _bg->SetColour(*parsed);
        }
    }

    void Describe(engine::Fields& f) override {
        f("_title", _title);
        f("_description", _description);
        f("bg", _bg);
    }

private:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _description;
    engine::Ref<engine::ui::Panel> _bg;
};

}  // namespace screens::shop
