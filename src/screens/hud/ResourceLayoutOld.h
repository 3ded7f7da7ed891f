#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens::hud {

/// The wallet row of the first interface: an icon and a value with two decimals. The wallet bar took its place, so
/// no screen carries one; it stays for content that still names it.
class ResourceLayoutOld : public engine::Component {
public:
    void SetIcon(std::string sprite);
    /// Shows the value as "1234.50".
    void SetResourceValue(double value);
    static std::string ValueText(double value);

    void Describe(engine::Fields& f) override {
        f("_image", _image);
        f("_text", _text);
    }

private:
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Text> _text;
};

/// The same row where the content lets the text set the row's height.
class ResourceLayoutOldAutoHeight : public ResourceLayoutOld {};

}  // namespace screens::hud
