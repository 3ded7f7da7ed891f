#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Event.h"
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

class IOrderDeliveryService;

/// The order truck at its bay: it shows the cargo the loaders bring, drives off on "An_LoaderGoing", drops the
/// cargo when that state ends, and is back when "An_LoaderComing" ends. The animator's clips decide how long the
/// trip takes.
class TruckView : public engine::Component {
public:
    static constexpr const char* AnLoaderGoing = "An_LoaderGoing";
    static constexpr const char* AnLoaderComing = "An_LoaderComing";

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Awake() override;

    void Construct(IOrderDeliveryService& delivery);
    void StartTransportation();
    void CargoResource(const core::resources::IResourceConfig& resource, int count);
    void CompleteTransportation() { OnCompleteTransportation.Raise(); }
    void CompleteGoing();

    engine::Event<> OnCompleteTransportation;

private:
    void ExitState(const engine::AnimatorStateInfo& info);
    void CollectStates();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<transport::TransportAnimationComponent> _transportAnimation;
    std::vector<core::animation::BaseAnimatorStates*> _baseAnimatorStates;
};

}  // namespace game::orders
