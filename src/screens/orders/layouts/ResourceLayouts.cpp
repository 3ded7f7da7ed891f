/*
 * Turns amounts and time spans into text and puts them, with icons, into the small building blocks
 * of the order panels. Amounts go through AmountText with the format each layout holds, its own
 * until Inject finds a shared one. The dialog layout also remembers whether it was filled before
 * it woke, so that waking does not hide its row.
 */
#include "screens/orders/layouts/ResourceLayouts.h"

#include <cmath>

#include "engine/container/Container.h"
#include "engine/runtime/Cast.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::orders::layouts {

std::string AmountText(const core::formatting::DoubleExtensions& format, double value) {
    return format.FormatBigNum(value, 1);
}

void ResourceLayout::SetIcon(std::string sprite) {
    if (IconResource) {
        IconResource->SetSprite(std::move(sprite));
    }
}

void ResourceLayout::SetText(std::string text) {
    if (TextResource) {
        TextResource->SetText(std::move(text));
    }
}

void ResourceLayout::Describe(engine::Fields& f) {
    f("IconResource", IconResource);
    f("TextResource", TextResource);
}

// Does not switch the slot on; the caller does that through SetActive.
void OrderResourceRootLayout::SetResource(const core::resources::IResourceConfig& config, double value) {
    if (_resourceLayout) {
        _resourceLayout->SetIcon(config.GetSprite());
        _resourceLayout->SetText(AmountText(*_format, value));
    }
}

void OrderResourceRootLayout::SetLootboxSprite(std::string sprite) {
    if (_resourceLayout) {
        _resourceLayout->SetIcon(std::move(sprite));
        _resourceLayout->SetText("");
    }
}

void OrderResourceRootLayout::Describe(engine::Fields& f) { f("_resourceLayout", _resourceLayout); }

void OrderResourceRootLayout::Inject(engine::Container& container) {
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

std::string TimeLayout::Text(double seconds) {
    // Rounding to whole milliseconds first keeps tiny fractions from costing a second: 59.9996
    // becomes 60000 ms and reads "1m 0s ", while 59.9994 becomes 59999 ms and reads "0m 59s ".
    const auto milliseconds = engine::SaturatingCast<std::int64_t>(std::round(seconds * 1000.0));
    // Whole hours fall away here: 3725 seconds is 62 minutes, shown as "2m 5s ".
    const std::int64_t minutes = (milliseconds / 60000) % 60;
    const std::int64_t secondsPart = (milliseconds / 1000) % 60;
    return std::to_string(minutes) + "m " + std::to_string(secondsPart) + "s ";
}

void TimeLayout::SetTime(double seconds) {
    if (_text) {
        _text->SetText(Text(seconds));
    }
}

void OrderDialogLayout::SetValue(std::string text, const core::resources::IResourceConfig* config, double value) {
    SetDialog(std::move(text));
    // Set even when there is no row or no config, since it records the call and not the outcome;
    // Awake reads it.
    _valueSet = true;
    if (!_resourceLayout) {
        return;
    }
    // A null config hides the row, and value is then ignored.
    _resourceLayout->SetSceneObjectActive(config != nullptr);
    if (config != nullptr) {
        _resourceLayout->SetIcon(config->GetSprite());
        _resourceLayout->SetText(AmountText(*_format, value));
    }
}

void OrderDialogLayout::SetDialog(std::string text) {
    if (_textDialog) {
        _textDialog->SetText(std::move(text));
    }
}

void OrderDialogLayout::Awake() {
    Layout::Awake();
    // SetDialog alone does not set the flag, so a panel given only a text before waking still has
    // its row hidden here.
    if (_resourceLayout && !_valueSet) {
        _resourceLayout->SetSceneObjectActive(false);
    }
}

void OrderDialogLayout::Describe(engine::Fields& f) {
    f("_textDialog", _textDialog);
    f("_resourceLayout", _resourceLayout);
}

void OrderDialogLayout::Inject(engine::Container& container) {
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

}  // namespace screens::orders::layouts
