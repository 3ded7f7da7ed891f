#pragma once

#include <functional>
#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/widgets/ButtonVariants.h"
#include "core/windows/ShopTrigger.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/vineyard/WorkerModels.h"

namespace screens::vineyard {

/// A row of the workers tab: a price button that reads "MAX", without its currency icon, once the kind can take no
/// more of what it sells.
class WorkerLayout : public core::windows::IInteractive {
public:
    virtual ~WorkerLayout() = default;

    virtual void SetNewData(game::vineyard::WorkerModel& model, const core::formatting::DoubleExtensions& format) = 0;
    void SetTextCost(const std::string& value, bool max);
    void AddOnClickListener(const engine::Owner& owner, std::function<void()> callback);
    void SetInteractable(bool interactable) override;
    core::widgets::ButtonWithResource* Button() const { return _button.Get(); }

    void Describe(engine::Fields& f) { f("_button", _button); }

protected:
    void ShowPrice(const game::vineyard::Toll& price, bool max, const core::formatting::DoubleExtensions& format);

private:
    engine::Ref<core::widgets::ButtonWithResource> _button;
};

/// Hiring one more worker of a kind: the next worker's price and the count against the most ("3/15").
class HireWorkerLayout : public WorkerLayout {
public:
    void SetNewData(game::vineyard::WorkerModel& model, const core::formatting::DoubleExtensions& format) override;
    void Describe(engine::Fields& f) {
        WorkerLayout::Describe(f);
        f("_amount", _amount);
    }

private:
    engine::Ref<engine::ui::Text> _amount;
};

/// Training a kind one level up: the price, what one action pays ("…/min") and, when the row has the label, how
/// long it takes ("… s").
class TrainWorkerLayout : public WorkerLayout {
public:
    void SetNewData(game::vineyard::WorkerModel& model, const core::formatting::DoubleExtensions& format) override;
    void Describe(engine::Fields& f) {
        WorkerLayout::Describe(f);
        f("_income", _income);
        f("_speed", _speed);
    }

private:
    engine::Ref<engine::ui::Text> _income;
    engine::Ref<engine::ui::Text> _speed;
};

}  // namespace screens::vineyard
