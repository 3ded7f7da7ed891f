#pragma once

#include <string>

#include "core/formatting/BoundFormat.h"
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
    /// Shows the value as "1234.50", with the culture's separator.
    void SetResourceValue(double value);
    static std::string ValueText(double value, const core::formatting::DoubleExtensions& format);

    void Describe(engine::Fields& f) override {
        f("_image", _image);
        f("_text", _text);
    }
    void Inject(engine::Container& container) override { _format = &core::formatting::BoundFormat(container); }

private:
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Text> _text;
    const core::formatting::DoubleExtensions* _format = &core::formatting::PointFormat();
};

/// The same row where the content lets the text set the row's height.
class ResourceLayoutOldAutoHeight : public ResourceLayoutOld {};

}  // namespace screens::hud
