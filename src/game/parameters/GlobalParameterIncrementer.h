#pragma once

#include <cstdint>
#include <memory>

#include "core/IOriginator.h"
#include "core/clock/TimeTweener.h"
#include "engine/container/Inject.h"
#include "game/parameters/GlobalParameterMemento.h"
#include "game/parameters/GlobalParameters.h"

namespace game::parameters {

/// Adds one unit to a counter parameter each time an interval has passed, up to a maximum. Only the start of the
/// running interval is stored, so the interval keeps running while the game is closed; a restart whose interval has
/// ended grants once and starts the next interval then, so an absence of any length gives at most one unit.
/// Intervals keep running while the counter is full. `OnWait` is raised whenever the stored start changes.
class ParameterIncrementer : public core::IOriginator<GlobalParameterMemento>, public engine::Owner {
public:
    ParameterIncrementer(core::clock::TimeTweenerFactory& timeTweenerFactory, GlobalParameter<std::int32_t>& counter,
                         float waitingTimeInMinutes, int maxResourcesAmount);

    std::shared_ptr<GlobalParameterMemento> Backup() override;
    /// Takes the record's start as its own and runs the interval from it (from now when it has none, or when it lies
    /// ahead of the clock).
    void Restore(const std::shared_ptr<GlobalParameterMemento>& data) override;

    const core::clock::TimeTweener* Timer() const { return _timeTweener.get(); }

    engine::Event<> OnWait;

private:
    void Init();
    void Grant();
    void SetWait(std::shared_ptr<core::clock::Wait> wait);

    float _waitingTime;
    int _maxResourcesAmount;
    core::clock::TimeTweenerFactory& _timeTweenerFactory;
    GlobalParameter<std::int32_t>& _globalParameter;
    std::unique_ptr<core::clock::TimeTweener> _timeTweener;
    std::shared_ptr<core::clock::Wait> _wait;
};

/// The incrementer of one counter class.
template <class T>
class GlobalParameterIncrementer : public ParameterIncrementer {
public:
    ENGINE_INJECT(GlobalParameterIncrementer(core::clock::TimeTweenerFactory& timeTweenerFactory,
                                             GlobalParameters& parameters, float waitingTimeInMinutes,
                                             int maxResourcesAmount))
        : ParameterIncrementer(timeTweenerFactory, parameters.GetParameter<T>(), waitingTimeInMinutes,
                               maxResourcesAmount) {}
};

}  // namespace game::parameters
