#pragma once

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "game/statistics/IncomePerMinute.h"

namespace game::statistics {

/// Where features find the game's meters: `Of<IncomePerMinute>().Measure()`. It keeps a scope of its own below the
/// one it is built in, holding every meter that scope can give; a meter not held there is looked for further up.
class Statistics {
public:
    ENGINE_INJECT(Statistics(engine::Container& container));

    template <class T>
    T& Of() {
        return _container.Resolve<T>();
    }

private:
    engine::Container& _container;
};

/// Binds `Statistics` over a sub-container of its own, built on the first request: the income meters, made new,
/// and the statistics themselves.
class StatisticsInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    static void BindStatistics(engine::Container& container);
};

}  // namespace game::statistics
