/*
 * Carries campaign state from the service to the widgets and button taps from the widgets back to
 * the service. Inject looks the service up, Start hooks the buttons and then registers this object
 * as the service's view, and OnDestroy withdraws it. Widget references may be empty, so each
 * setter checks before it writes.
 */
#include "screens/marketing/MarketingLayout.h"

#include "core/formatting/DoubleExtensions.h"
#include "engine/container/Container.h"

namespace screens::marketing {

void MarketingLayout::SetProgress(double left, double max) {
    if (_timerEnd) {
        _timerEnd->SetText(core::formatting::DoubleExtensions::FormatToHHMMSS(left));
    }
    if (_progressBarView) {
        // The bar takes the maximum first, the reverse of this method's own parameter order.
        _progressBarView->SetProgressValue(max, left);
    }
}

void MarketingLayout::SetPoints(int count) {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (Point* point = _points[i].Get()) {
            // Each point is put out before it may be lit, so a lower count darkens the rest: a
            // count of 2 in a row of 5 lights indexes 0 and 1. Zero or less lights none.
            point->Deactivate();
            if (static_cast<int>(i) < count) {
                point->Activate();
            }
        }
    }
}

void MarketingLayout::SetLootboxInteractable(bool interactable) {
    if (_getLootbox) {
        _getLootbox->SetInteractable(interactable);
    }
}

// Switches both containers as a pair, the mirror of ShowLootboxAvailable, so that one takes the
// other's place.
void MarketingLayout::ShowPointsContainer() {
    if (_pointsContainer) {
        _pointsContainer->SetActive(true);
    }
    if (_textLootBoxContainer) {
        _textLootBoxContainer->SetActive(false);
    }
}

void MarketingLayout::ShowLootboxAvailable() {
    if (_pointsContainer) {
        _pointsContainer->SetActive(false);
    }
    if (_textLootBoxContainer) {
        _textLootBoxContainer->SetActive(true);
    }
}

void MarketingLayout::SetLootboxCountdown(double left) {
    UpdateAvailableProcess(core::formatting::DoubleExtensions::FormatToHHMMSS(left));
}

void MarketingLayout::UpdateAvailableProcess(const std::string& text) {
    if (_timeLootBoxAvailable) {
        _timeLootBoxAvailable->SetText(text);
    }
}

void MarketingLayout::Describe(engine::Fields& f) {
    f("TimerEnd", _timerEnd);
    f("ProgressBarView", _progressBarView);
    f("Points", _points);
    f("GetLootbox", _getLootbox);
    f("AdsButton", _adsButton);
    f("TextLootBoxContainer", _textLootBoxContainer);
    f("PointsContainer", _pointsContainer);
    f("TimeLootBoxAvailable", _timeLootBoxAvailable);
}

void MarketingLayout::Inject(engine::Container& container) {
    // The result may be null; Start and OnDestroy both check for that.
    _service = container.TryResolve<game::marketing::MarketingService>();
}

void MarketingLayout::Start() {
    if (_service == nullptr) {
        return;
    }
    if (_adsButton) {
        _adsButton->AddOnClickListener(*this, [this] { _service->ShowAds(); });
    }
    if (_getLootbox) {
        _getLootbox->AddOnClickListener(*this, [this] { _service->GetLootbox(); });
    }
    // Registered last, so the buttons already listen when the service learns of its view.
    _service->SetView(this);
}

void MarketingLayout::OnDestroy() {
    if (_service != nullptr) {
        _service->SetView(nullptr);
    }
    Layout::OnDestroy();
}

}  // namespace screens::marketing
