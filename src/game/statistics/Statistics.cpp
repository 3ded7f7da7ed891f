#include "game/statistics/Statistics.h"

#include "game/statistics/EarnedIncomePerMinute.h"

namespace game::statistics {

namespace {

/// Hands the meter to the statistics' own scope when the enclosing one can give it.
template <class Meter>
void BindMeter(engine::Container& from, engine::Container& into) {
    if (Meter* meter = from.TryResolve<Meter>()) {
        into.Bind<Meter>().FromInstance(*meter);
    }
}

}  // namespace

Statistics::Statistics(engine::Container& container)
    : _container(container.CreateChild(engine::ContainerOptions{.name = "Statistics", .scene = container.GetScene()})) {
    // The meters the game has.
    BindMeter<IncomePerMinute>(container, _container);
    BindMeter<EarnedIncomePerMinute>(container, _container);
    _container.Start();
}

void StatisticsInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Statistics>().FromSubContainer(&StatisticsInstaller::BindStatistics);
}

void StatisticsInstaller::BindStatistics(engine::Container& container) {
    container.Bind<IncomePerMinute>().NonLazy();
    container.Bind<EarnedIncomePerMinute>().NonLazy();
    container.Bind<Statistics>().NonLazy();
}

}  // namespace game::statistics
