#pragma once

#include <vector>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ProgressBars.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/marketing/MarketingService.h"

namespace screens::marketing {

/// One point of the campaign's row, lit by a watched advert.
class Point : public core::layouts::Layout {
public:
    void Activate() { SetLit(true); }
    void Deactivate() { SetLit(false); }

    void Describe(engine::Fields& f) override { f("ActivePointImage", _activePointImage); }

private:
    void SetLit(bool lit) {
        if (_activePointImage) {
            _activePointImage->SetActive(lit);
        }
    }

    engine::Ref<engine::SceneObject> _activePointImage;
};

/// The campaign's window: the remaining time and its bar, the row of points or the chest's countdown, the advert
/// button and the chest button. It follows the campaign service from its building on; its buttons ask the service.
class MarketingLayout : public core::layouts::Layout, public game::marketing::IMarketingView {
public:
    void SetProgress(double left, double max) override;
    void SetPoints(int count) override;
    void SetLootboxInteractable(bool interactable) override;
    void ShowPointsContainer() override;
    void ShowLootboxAvailable() override;
    void SetLootboxCountdown(double left) override;
    void UpdateAvailableProcess(const std::string& text);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Text> _timerEnd;
    engine::Ref<core::widgets::ProgressBarView> _progressBarView;
    std::vector<engine::Ref<Point>> _points;
    engine::Ref<core::widgets::ButtonLayout> _getLootbox;
    engine::Ref<core::widgets::ButtonLayout> _adsButton;
    engine::Ref<engine::SceneObject> _textLootBoxContainer;
    engine::Ref<engine::SceneObject> _pointsContainer;
    engine::Ref<engine::ui::Text> _timeLootBoxAvailable;
    game::marketing::MarketingService* _service = nullptr;
};

}  // namespace screens::marketing
