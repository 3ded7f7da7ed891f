#pragma once

#include <string>

#include "core/layouts/Layout.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/ui/Text.h"

namespace screens::shop {

/// A titled section header of a shop list, with a line that says what the section is about.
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

    void Describe(engine::Fields& f) override {
        f("_title", _title);
        f("_description", _description);
    }

private:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _description;
};

}  // namespace screens::shop
