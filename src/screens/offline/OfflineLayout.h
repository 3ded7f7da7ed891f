#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/resources/ResourceConfig.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/ResourceRows.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace screens::offline {

/// The window of income on return: the time away, the revenue, two lines naming the limit in hours, two bars
/// (the whole absence and its counted part) and three ways to collect. It only shows what it is given; the
/// layout's service decides what each button does.
class OfflineLayout : public core::layouts::Layout {
public:
    core::widgets::ButtonLayout* ContinueBtn() const { return _continueBtn.Get(); }
    core::widgets::ButtonWithResource* ContinueAdsBtn() const { return _continueAdsBtn.Get(); }
    core::widgets::ButtonWithResource* ContinueHardBtn() const { return _continueHardBtn.Get(); }

    void SetOfflineTime(double time);
    void SetRevenueValue(double value);
    /// Each limit line uses its own text, as the template gives it, as the format of the hours.
    void SetOfflineLimitInHours(int value);
    void InitProgressTime(int currentTime, int limit, int max);
    void SetIncreaseRevenueResource(const core::resources::IResourceConfig& resource, double value);
    void SetSkipResource(const core::resources::IResourceConfig& resource, double needValue, double totalValue);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<core::widgets::ResourceValueLayout> _resourceValueLayout;
    engine::Ref<core::layouts::Layout> _increaseOfflineIncomeLayout;
    engine::Ref<engine::ui::Text> _offlineTimeText;
    engine::Ref<core::widgets::ButtonLayout> _continueBtn;
    engine::Ref<core::widgets::ButtonWithResource> _continueAdsBtn;
    engine::Ref<core::widgets::ButtonWithResource> _continueHardBtn;
    engine::Ref<engine::ui::Text> _dialogText;
    engine::Ref<engine::ui::Text> _limitText;
    engine::Ref<engine::ui::Slider> _forLimitTime;
    engine::Ref<engine::ui::Slider> _forCurrenTime;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

}  // namespace screens::offline
