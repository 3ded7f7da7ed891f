/*
 * Writes the offline-income figures into the window's texts, bars and buttons. Times, costs and
 * the hour limit become text here, while the revenue goes to its widget as a number. Missing
 * widgets are skipped. Costs pass through a formatter that starts as the layout's own and gives
 * way to the container's when there is one.
 */
#include "screens/offline/OfflineLayout.h"

#include <string>

#include "engine/container/Container.h"

namespace screens::offline {

namespace {

// The text already on the widget serves as the format: with 8, "Up to {0} h" becomes "Up to 8 h".
// The result overwrites the placeholder, so a second call finds nothing to fill and the first
// number stays.
void FormatInPlace(engine::ui::Text* text, int value) {
    if (text == nullptr) {
        return;
    }
    std::string content = text->Content();
    const std::string placeholder = "{0}";
    if (const std::size_t at = content.find(placeholder); at != std::string::npos) {
        content.replace(at, placeholder.size(), std::to_string(value));
    }
    text->SetText(std::move(content));
}

void SetSlider(engine::ui::Slider* slider, float max, float value) {
    if (slider != nullptr) {
        // The range goes first, so the value meets the new bounds and not the template's.
        slider->SetRange(0, max);
        slider->SetValue(value);
    }
}

}  // namespace

void OfflineLayout::SetOfflineTime(double time) {
    if (_offlineTimeText) {
        _offlineTimeText->SetText(core::formatting::DoubleExtensions::FormatToDDHHMM(time));
    }
}

void OfflineLayout::SetRevenueValue(double value) {
    if (_resourceValueLayout) {
        _resourceValueLayout->SetValue(value);
    }
}

void OfflineLayout::SetOfflineLimitInHours(int value) {
    FormatInPlace(_dialogText.Get(), value);
    FormatInPlace(_limitText.Get(), value);
}

// Both bars share one maximum, which makes them comparable: with max 100, a currentTime of 50 and
// a limit of 25 stand at a half and a quarter.
void OfflineLayout::InitProgressTime(int currentTime, int limit, int max) {
    SetSlider(_forCurrenTime.Get(), static_cast<float>(max), static_cast<float>(currentTime));
    SetSlider(_forLimitTime.Get(), static_cast<float>(max), static_cast<float>(limit));
}

void OfflineLayout::SetIncreaseRevenueResource(const core::resources::IResourceConfig& resource, double value) {
    if (_continueHardBtn) {
        _continueHardBtn->SetResourceIcon(resource.GetSprite());
        _continueHardBtn->SetTextCost(_format->FormatToInt(value));
    }
}

void OfflineLayout::SetSkipResource(const core::resources::IResourceConfig& resource, double needValue,
                                    double totalValue) {
    if (_continueAdsBtn) {
        _continueAdsBtn->SetResourceIcon(resource.GetSprite());
        // The price comes before the holding: 3 needed with 12 held reads as 3/12.
        _continueAdsBtn->SetTextCost(_format->FormatToInt(needValue) + "/" + _format->FormatToInt(totalValue));
    }
}

void OfflineLayout::Describe(engine::Fields& f) {
    f("_resourceValueLayout", _resourceValueLayout);
    f("_increaseOfflineIncomeLayout", _increaseOfflineIncomeLayout);
    f("_offlineTimeText", _offlineTimeText);
    f("_continueBtn", _continueBtn);
    f("_continueAdsBtn", _continueAdsBtn);
    f("_continueHardBtn", _continueHardBtn);
    f("_dialogText", _dialogText);
    f("_limitText", _limitText);
    f("_forLimitTime", _forLimitTime);
    f("_forCurrenTime", _forCurrenTime);
}

void OfflineLayout::Inject(engine::Container& container) {
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        // Replaced only when one is found, so the pointer is never null.
        _format = format;
    }
}

}  // namespace screens::offline
