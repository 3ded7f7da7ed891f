/*
 * Puts an icon and an amount into a wallet row, skipping the image or text that is not set;
 * ValueText is static, so the format can be used without a row.
 */
#include "screens/hud/ResourceLayoutOld.h"

namespace screens::hud {

void ResourceLayoutOld::SetIcon(std::string sprite) {
    if (_image) {
        _image->SetSprite(std::move(sprite));
    }
}

void ResourceLayoutOld::SetResourceValue(double value) {
    if (_text) {
        _text->SetText(ValueText(value, *_format));
    }
}

std::string ResourceLayoutOld::ValueText(double value, const core::formatting::DoubleExtensions& format) {
    return format.FormatFixed(value, 2);
}

}  // namespace screens::hud
