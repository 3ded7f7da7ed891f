#pragma once

#include <string>

#include "core/formatting/BoundFormat.h"
#include "core/storage/Data.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game::production {

/// What a looping production bar shows: the length of one round in seconds and the revenue it pays.
class ProductionBarData : public core::storage::Data {
public:
    ProductionBarData() = default;
    ProductionBarData(float timeValue, double revenueValue) : time(timeValue), revenue(revenueValue) {}

    void Describe(engine::Fields& f) override {
        f("time", time);
        f("revenue", revenue);
    }

    float time = -1;
    double revenue = -1;
};

/// A production's progress bar that fills over one round and starts again for ever, with the revenue of a round
/// beside it; new data shows from the next round.
class ProductionBarView : public engine::Component {
public:
    void Construct(const ProductionBarData& data) { _data = data; }
    void SetNewData(const ProductionBarData& data) { _data = data; }

    void Start() override;
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { _format = &core::formatting::BoundFormat(container); }

    /// The revenue with two decimals, with the culture's separator.
    static std::string RevenueText(double revenue, const core::formatting::DoubleExtensions& format);

private:
    void ShowRevenue();

    engine::Ref<engine::ui::Text> textCoinRevard;
    engine::Ref<engine::ui::Slider> _slider;
    ProductionBarData _data;
    engine::TweenHandle _sliderTweener;
    const core::formatting::DoubleExtensions* _format = &core::formatting::PointFormat();
};

/// A countdown bar: the time as text, the part gone as the slider, and an icon. It grows into place when it appears.
class TimeBarView : public engine::Component {
public:
    static constexpr float GrowSeconds = 0.3F;

    void Start() override;
    void SetData(double currentTime, double maxTime, const std::string& sprite);
    void SetTime(double currentTime, double maxTime);
    void SetIcon(const std::string& sprite);

    void Describe(engine::Fields& f) override;

    /// The slider's part: current over max, within 0 and 1, in single precision; 0 when both are 0.
    static float Fraction(double currentTime, double maxTime);

private:
    engine::Ref<engine::ui::Text> textTime;
    engine::Ref<engine::ui::Slider> _slider;
    engine::Ref<engine::ui::Image> icon;
};

}  // namespace game::production
