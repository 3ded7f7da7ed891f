#pragma once

#include <functional>
#include <memory>

#include "core/layouts/Layout.h"
#include "core/startup/ICreator.h"
#include "core/widgets/ButtonLayout.h"
#include "core/windows/CommonWindow.h"
#include "engine/ui/Text.h"
#include "screens/boosters/BoosterWindows.h"

namespace screens::boosters {

/// The widget of a popup that shows what the booster gives.
class AdsOfferAdditionalInfo : public core::layouts::Layout {
public:
    virtual void SetContext(const BoosterWindowContext& context) = 0;
};

/// The reward as the text beside a resource icon.
class BottomAdditionalInfo : public AdsOfferAdditionalInfo {
public:
    void SetContext(const BoosterWindowContext& context) override;
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::ui::Text> _resourceText;
};

/// The reward as a big count: "+24", "x2", "2m".
class CountAdditionalInfo : public AdsOfferAdditionalInfo {
public:
    void SetContext(const BoosterWindowContext& context) override;
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::ui::Text> _count;
};
class OnMoreAdditionalInfo : public CountAdditionalInfo {};
class PopUpSaleAdditionalInfo : public CountAdditionalInfo {};
class SpeedUpAdditionalInfo : public CountAdditionalInfo {};

/// A booster's offer popup: accepting plays the advert and then boosts, rejecting sends the booster to its
/// cooldown. Both act only while the offer stands, and the popup closes as soon as the offer has ended, however.
class AdsOfferLayout : public core::layouts::Layout, public core::windows::IContextLayout {
public:
    void SetContext(std::shared_ptr<core::windows::WindowContext> context) override;
    /// What closes the popup's window.
    void SetCloseAction(std::function<void()> close) { _close = std::move(close); }

    void AcceptAction();
    void RejectAction();

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Start() override;

private:
    void OnStatus(game::boosters::BoosterStatus status);
    void Listen(game::boosters::IBoosterController* controller);

    core::startup::ICreator* _creator = nullptr;
    game::boosters::IBoosterController* _boosterController = nullptr;
    std::weak_ptr<engine::Life> _controllerLife;
    engine::Ref<AdsOfferAdditionalInfo> _additionalInfo;
    engine::Ref<core::widgets::ButtonLayout> _rejectButton;
    engine::Ref<core::widgets::ButtonLayout> _acceptButton;
    std::function<void()> _close;
    bool _listening = false;
};

}  // namespace screens::boosters
