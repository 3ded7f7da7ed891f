#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/conditions/SequenceLogic.h"
#include "core/formatting/BoundFormat.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/conditions/CheckingForResource.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/transport/TransportSystemModel.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace screens::shop {

/// A row of the transport tab, filled from one transport system.
class TransportItemLayout : public core::layouts::Layout {
public:
    virtual void Initialize(game::transport::TransportSystemModel& model) = 0;

    /// Adds the listener to the first button on or below the row, inactive ones included; false when there is none.
    bool AddOnClickListener(std::function<void()> listener);
    /// The first button on or below the row, inactive ones included.
    core::widgets::ButtonLayout* FirstButton() const;

protected:
    game::transport::TransportSystemModel* _model = nullptr;
};

/// What the trucks do now: their speed and their load against the most they will carry, as their level and their
/// manager's have them.
class TruckInfoLayout : public TransportItemLayout {
public:
    void Initialize(game::transport::TransportSystemModel& model) override;
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { _format = &core::formatting::BoundFormat(container); }

private:
    void Refresh();

    engine::Ref<engine::ui::Text> speedText;
    engine::Ref<engine::ui::Text> capacityText;
    const core::formatting::DoubleExtensions* _format = &core::formatting::PointFormat();
};

/// A row that buys a transport system's next level for soft currency. The button is live while the wallet holds
/// the price; at the top level it gives way to the complete image. Every level change, whoever made it (this row,
/// a restore, the prestige wipe back to the first level), resets the price, the threshold, the button and the image;
/// the manager's level refreshes the labels.
class TransportUpgradeLayout : public TransportItemLayout {
public:
    void Initialize(game::transport::TransportSystemModel& model) override;
    void Inject(engine::Container& container) override;
    void OnDestroy() override;

    /// Pays for and takes the next level; nothing at the top level or when the wallet is short.
    void Buy();
    core::widgets::ButtonLayout* Button() const { return _buttonLayout.Get(); }
    double Threshold() const { return _checker ? _checker->Threshold() : 0.0; }

protected:
    /// The tags the payment is reported with.
    virtual std::string PaymentSource() const = 0;
    virtual std::string PaymentReason() const = 0;
    virtual void RefreshLabels() = 0;
    const core::formatting::DoubleExtensions& Format() const { return *_format; }

    engine::Ref<core::widgets::ButtonLayout> _buttonLayout;
    engine::Ref<engine::ui::Graphic> _completeImage;

private:
    void OnLevelChange();
    void ReleaseCondition();

    game::wallet::PlayerResourcesModel* _wallet = nullptr;
    game::conditions::UnitLogicFactory* _unitLogicFactory = nullptr;
    const core::formatting::DoubleExtensions* _format = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    std::shared_ptr<game::conditions::CheckingForResource> _checker;
    std::shared_ptr<core::conditions::SequenceLogic> _sequenceLogic;
};

/// The trucks' upgrade: its price and how many trucks run against the most there will be.
class TruckUpgradeLayout : public TransportUpgradeLayout {
public:
    void Describe(engine::Fields& f) override;

protected:
    std::string PaymentSource() const override { return "unknown"; }
    std::string PaymentReason() const override { return "unknown"; }
    void RefreshLabels() override;

private:
    engine::Ref<engine::ui::Text> costText;
    engine::Ref<engine::ui::Text> quantityText;
};

/// The loaders' upgrade: their speed, their load against the most, and the price.
class LoaderUpgradeLayout : public TransportUpgradeLayout {
public:
    void Describe(engine::Fields& f) override;

protected:
    std::string PaymentSource() const override { return "transport-upgrade"; }
    std::string PaymentReason() const override { return "loader-upgrade"; }
    void RefreshLabels() override;

private:
    engine::Ref<engine::ui::Text> speedText;
    engine::Ref<engine::ui::Text> capacityText;
    engine::Ref<engine::ui::Text> _costText;
};

}  // namespace screens::shop
