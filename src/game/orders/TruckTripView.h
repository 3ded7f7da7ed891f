#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace core::animation {
class BaseAnimatorStates;
}
namespace core::resources {
class IResourceConfig;
}
namespace game::transport {
class TransportAnimationComponent;
}

namespace game::orders {

/// What an order truck at its bay is in the world, whichever order machine sends it: an animator that drives it
/// off on the going state and back on the coming one, and the cargo it shows on the way. The animator's clips decide
/// how long a trip takes; the truck is told when each leg's state ends and says what that means for its orders.
class TruckTripView : public engine::Component {
public:
    static constexpr const char* AnLoaderGoing = "An_LoaderGoing";
    static constexpr const char* AnLoaderComing = "An_LoaderComing";

    void Describe(engine::Fields& f) override;
    void Awake() override { CollectStates(); }

    void CargoResource(const core::resources::IResourceConfig& resource, int count);
    /// Drops the cargo shown on the truck.
    void UnloadResources();

protected:
    /// Drives the truck off: plays the going state from its start.
    void PlayGoing();
    /// Puts the truck where a trip that started this many seconds ago has it: on its way out, on its way back (the
    /// cargo dropped), or back at its bay, which it tells at once.
    void PlayTripFrom(double seconds);
    /// The cargo's loading animation has ended.
    virtual void OnCargoLoaded() {}
    /// The going state has ended: the truck is at the far end of its trip.
    virtual void OnGoingEnded() = 0;
    /// The coming state has ended: the truck is back at its bay.
    virtual void OnComingEnded() = 0;

    std::string _anLoaderGoing = AnLoaderGoing;
    std::string _anLoaderComing = AnLoaderComing;

private:
    void ExitState(const engine::AnimatorStateInfo& info);
    void CollectStates();
    /// The length of a state's clip in seconds, at the state's speed.
    double LegLength(const std::string& state) const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<transport::TransportAnimationComponent> _transportAnimation;
    std::vector<core::animation::BaseAnimatorStates*> _baseAnimatorStates;
};

}  // namespace game::orders
