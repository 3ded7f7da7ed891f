#pragma once

#include <functional>
#include <memory>

#include "core/clock/TimeTweener.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "game/production/ProductionConfig.h"

namespace game::production {

/// Starts a building's cycle.
class IProcessor {
public:
    virtual ~IProcessor() = default;
    virtual void StartProcessing() = 0;
    /// Ends a running cycle without its end: nothing is announced, and the next start begins afresh.
    virtual void StopProcessing() = 0;
};

/// What a building's cycle announces: its start with its length in seconds, its progress, and its end.
class IProcessingEvents {
public:
    virtual ~IProcessingEvents() = default;
    virtual engine::Event<>& OnExitCycle() = 0;
    virtual engine::Event<const core::clock::TimeTweener::TimeTweenerData&>& OnUpdate() = 0;
    virtual engine::Event<float>& OnStart() = 0;
};

/// Runs one timed cycle of a building at a time, on a wall-clock timer whose length is asked when the cycle starts,
/// so a speed change counts from the next cycle. The end is only announced: what a cycle does is its listeners'
/// business. A cycle started from inside the end of the last one (the next cycle, when input and room remain) waits
/// until that end has been told to everyone, so that cycles of no length follow one another instead of nesting.
class ProductionProcessor : public IProcessor, public IProcessingEvents, public engine::Owner {
public:
    ENGINE_INJECT(ProductionProcessor(const ProductionConfig& config, core::clock::TimeTweenerFactory& tweenerFactory));

    void StartProcessing() override;
    void StopProcessing() override;
    void SetSpeedFunction(std::function<double()> functionProductionSpeed) {
        _functionProductionSpeed = std::move(functionProductionSpeed);
    }
    /// Whether a cycle's timer is running.
    bool IsProcessing() const { return _tweener != nullptr; }

    engine::Event<>& OnExitCycle() override { return _onExitCycle; }
    engine::Event<const core::clock::TimeTweener::TimeTweenerData&>& OnUpdate() override { return _onUpdate; }
    engine::Event<float>& OnStart() override { return _onStart; }

private:
    void Begin();
    void OnTimerComplete();

    const ProductionConfig& _config;
    core::clock::TimeTweenerFactory& _tweenerFactory;
    std::function<double()> _functionProductionSpeed;
    engine::Event<> _onExitCycle;
    engine::Event<const core::clock::TimeTweener::TimeTweenerData&> _onUpdate;
    engine::Event<float> _onStart;
    std::unique_ptr<core::clock::TimeTweener> _tweener;
    /// The timer whose end is being told; kept alive until the telling is done.
    std::unique_ptr<core::clock::TimeTweener> _ending;
    int _exiting = 0;
    bool _draining = false;
    bool _startRequested = false;
};

}  // namespace game::production
