#include "screens/hud/ResourceLayoutOld.h"

#include <fmt/format.h>

namespace screens::hud {

void ResourceLayoutOld::SetIcon(std::string sprite) {
    if (_image) {
        _image->SetSprite(std::move(sprite));
    }
}

void ResourceLayoutOld::SetResourceValue(double value) {
    if (_text) {
        _text->SetText(ValueText(value));
    }
}

std::string ResourceLayoutOld::ValueText(double value) { return fmt::format("{:.2f}", value); }

}  // namespace screens::hud
