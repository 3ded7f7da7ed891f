#pragma once

#include <memory>
#include <vector>

#include "core/clock/TimeTweener.h"
#include "engine/container/Inject.h"
#include "game/ads/NoAdsModel.h"

namespace game::ads {

/// One way of letting the player skip an advert, and of paying for the skip afterwards.
class ISkipAdCommand {
public:
    virtual ~ISkipAdCommand() = default;
    virtual bool CanExecute() const = 0;
    virtual void Execute() = 0;
};

/// Skip commands in order of priority: any of them allows a skip, and the first that can pays for it.
class CompositeSkipAdCommand : public ISkipAdCommand {
public:
    void Add(std::unique_ptr<ISkipAdCommand> command) { _commands.push_back(std::move(command)); }
    bool CanExecute() const override;
    /// Throws when none can: callers ask `CanExecute` first.
    void Execute() override;

private:
    std::vector<std::unique_ptr<ISkipAdCommand>> _commands;
};

/// Skips while the advert-free state is on and not cooling down; paying for a skip starts the 30 s cooldown.
class SkipForNoAds : public ISkipAdCommand {
public:
    ENGINE_INJECT(SkipForNoAds(INoAdsModel& model, core::clock::TimeTweenerFactory& timeTweenerFactory))
        : _model(model), _timeTweenerFactory(timeTweenerFactory) {}

    bool CanExecute() const override { return !_model.IsInCooldown() && (_model.IsUnlimited() || _model.IsActive()); }
    void Execute() override { _model.SetCooldown(_timeTweenerFactory.CreateFromNow(NoAdsModel::CooldownTime)); }

private:
    INoAdsModel& _model;
    core::clock::TimeTweenerFactory& _timeTweenerFactory;
};

}  // namespace game::ads
