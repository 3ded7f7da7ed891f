/*
 * Lists the configured fields of a transport system under their own names; a field added to the
 * class takes part only once it has a line here.
 */
#include "game/transport/TransportSystemConfig.h"

#include "engine/assets/Fields.h"

namespace game::transport {

void TransportSystemConfig::Describe(engine::Fields& f) {
    f("KeyHolder", KeyHolder);
    f("Type", Type);
    f("MaxLevel", MaxLevel);
    f("StartLevel", StartLevel);
    f("SpeedProgression", SpeedProgression);
    f("CapacityProgression", CapacityProgression);
    f("QuantityProgression", QuantityProgression);
    f("CostProgression", CostProgression);
    f("Description", Description);
}

}  // namespace game::transport
