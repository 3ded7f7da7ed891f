#pragma once

#include <string>

#include "core/layouts/Layout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::prestige {

/// In the prestige window: a level's income multiplier among its rewards, shown as "x" and the number.
class CoinsElementLayout : public core::layouts::Layout {
public:
    void SetData(const std::string& value) {
        if (_text) {
            _text->SetText("x" + value);
        }
    }
    void Describe(engine::Fields& f) override { f("_text", _text); }

private:
    engine::Ref<engine::ui::Text> _text;
};

/// In the prestige window: a building that a level unlocks, its name and picture. The level configurations name
/// the templates these stand on.
class ProductionElementLayout : public core::layouts::Layout {
public:
    void SetData(const std::string& name, const std::string& sprite) {
        if (_name) {
            _name->SetText(name);
        }
        if (_icon) {
            _icon->SetSprite(sprite);
        }
    }
    void Describe(engine::Fields& f) override {
        f("_name", _name);
        f("_icon", _icon);
    }

private:
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<engine::ui::Image> _icon;
};

}  // namespace game::prestige
