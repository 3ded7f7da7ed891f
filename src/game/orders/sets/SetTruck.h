#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/orders/sets/SetRecords.h"

namespace core::animation {
class BaseAnimatorStates;
}
namespace core::resources {
class IResourceConfig;
}
namespace game::transport {
class TransportAnimationComponent;
}

namespace game::orders::sets {

class IOrdersService;

/// The delivery truck of the set machines: it plays the outward trip, and tells when the outward and the return
/// states end, naming the set it carries.
class TransportationView : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Awake() override;

    void StartTransportation(OrdersData& data);
    void CompleteTransportation() { OnCompleteTransportation.Raise(_ordersData); }
    void CompleteGoing() { OnCompleteGoing.Raise(_ordersData); }
    void CargoResource(const core::resources::IResourceConfig& resource, int count);
    void UnloadResources();

    engine::Event<OrdersData*> OnCompleteTransportation;
    engine::Event<OrdersData*> OnCompleteGoing;

private:
    void ExitState(const engine::AnimatorStateInfo& info);
    void CollectStates();

    std::string _anLoaderGoing = "An_LoaderGoing";
    std::string _anLoaderComing = "An_LoaderComing";
    engine::Ref<engine::Animator> _animator;
    engine::Ref<transport::TransportAnimationComponent> _transportAnimation;
    std::vector<core::animation::BaseAnimatorStates*> _baseAnimatorStates;
    OrdersData* _ordersData = nullptr;
};

/// Sends the truck off when a regular or automatic set has loaded everything, and marks the set transported when
/// the truck is back. One trip at a time.
class TransportationService : public engine::Owner {
public:
    TransportationService(TransportationView& view, IOrdersService& service);

    void CheckOrderStatuses();
    bool CheckTransportingState();
    bool IsTransporting() const { return _ordersData != nullptr; }

private:
    void CheckOrder(OrdersData& data);

    TransportationView& _transportationView;
    IOrdersService& _ordersService;
    OrdersData* _ordersData = nullptr;
};

}  // namespace game::orders::sets
