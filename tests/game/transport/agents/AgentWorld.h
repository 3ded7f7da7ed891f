/*
 * Sets up a small physics and navigation world in which trucks carry orders from one trigger to
 * another. MakeTruck assembles a truck with its own container below the shared transport context
 * and returns its service. Post puts an order in the shared queue, and nothing moves until Seconds
 * or Until steps the frames. Tests then read the outcome from the loaded and unloaded counters,
 * the trigger checks and the visible boxes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/IRaycastService.h"
#include "core/resources/ResourceConfig.h"
#include "core/startup/ICreator.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/physics/Collider.h"
#include "game/transport/TransferOrder.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/agents/ResourceCharacterSelector.h"
#include "game/transport/agents/TransportAgentInstaller.h"
#include "game/transport/agents/TransportAgentService.h"
#include "support/Runtime.h"
#include "support/SceneFixture.h"

namespace game::transport::test {

/// Taps delivered by hand.
class FakeRaycasts : public core::input::IRaycastService {
public:
    void Raycast() override {}
    void Raycast(std::uint32_t) override {}
    engine::Event<engine::SceneObject&>& OnRaycastHit() override { return _hit; }
    void RemoveRaycastTarget() override {}
    void SetRaycastTarget(core::input::IRaycastable*) override {}
    void Tap(engine::SceneObject& object) { _hit.Raise(object); }

private:
    engine::Event<engine::SceneObject&> _hit;
};

/// A yard 60 units square with a field's output trigger east of the centre, a press's input trigger west of it and
/// an idle point south, and one truck on the idle point: a box collider, a path-following agent at 4 units a
/// second, its cargo selector with three grape boxes on a bed, and its sleep effect. The truck's context is built
/// the way its installer builds it, below a transport context holding the queue and the agent list.
class AgentWorld : public testing_support::WorldFixture {
protected:
    AgentWorld() {
        World().CreateObject("Yard").AddComponent<engine::NavArea>().SetSize({60, 0, 60});
        source = &Trigger("FieldOutput", {10, 0, 0}, 0);
        target = &Trigger("PressInput", {-10, 0, 0}, 180);
        idle = &Trigger("Idle", {0, 0, -10}, 90);
        // Set before any truck is made, as MakeTruck hands this config to the installer.
        config.MoveSpeed = 4;
    }
    ~AgentWorld() override { container.DestroyChild(context); }  // the agents go before the registries they are in

    DestinationTrigger& Trigger(const std::string& name, glm::vec3 position, float yaw) {
        engine::SceneObject& object = World().CreateObject(name);
        object.SetLayer(engine::Physics::IgnoreRaycastLayer);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalEuler({0, yaw, 0});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({3, 2, 3});
        // Raised by half its height so that the box stands on the ground, from 0 to 2. At the
        // field's output, x = 10, it reaches from 8.5 to 11.5.
        box.SetCenter({0, 1, 0});
        return object.AddComponent<DestinationTrigger>();
    }

    /// Builds the truck and its services; the first frame lets its movement start.
    TransportAgentService& MakeTruck(const std::string& name = "Truck") {
        engine::SceneObject& truck = World().CreateObject(name);
        truck.GetTransform().SetPosition(idle->GetTransform().Position());
        truck.AddComponent<engine::BoxCollider>().SetCenter({0, 0.5F, 0});
        auto& nav = truck.AddComponent<engine::NavAgent>();
        auto& mover = truck.AddComponent<MovementComponent>();
        mover.SetNavMeshAgent(&nav);
        auto& animation = truck.AddComponent<TransportAnimationComponent>();
        auto& vfx = truck.AddComponent<TransportVfxComponent>();
        engine::SceneObject& sleep = World().CreateObject("Sleep", &truck.GetTransform());
        // The effect, the bed and the boxes start hidden, so whatever a test finds active was
        // switched on by the truck's own code.
        sleep.SetActive(false);
        vfxObjects.push_back(&sleep);
        engine::SceneObject& bed = World().CreateObject("Bed", &truck.GetTransform());
        bed.SetActive(false);
        auto& selector = truck.AddComponent<ResourceCharacterSelector>();
        std::vector<engine::SceneObject*> boxes;
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& box = World().CreateObject("Box" + std::to_string(i), &truck.GetTransform());
            box.SetActive(false);
            boxes.push_back(&box);
        }
        // Comes after the movement component is added, since it looks that component up on the
        // truck.
        DescribeTruck(truck, animation, vfx, selector, sleep, bed, boxes);
        truck.AddComponent<TransportRaycastable>();

        auto& installer = truck.AddComponent<TransportAgentInstaller>();
        // The installer must have its parts before Install below runs it.
        installer.Setup(config, mover, &vfx, animation, *idle);
        // A child of the shared context, so every truck resolves the same order queue, runner and
        // agent list while its own service stays in its own container.
        engine::Container& agent = context.CreateChild(engine::ContainerOptions{.name = name, .scene = &World()});
        agent.Install(installer);
        agent.Start();
        TransportAgentService& service = agent.Resolve<TransportAgentService>();
        Frame();
        return service;
    }

    // Queues an order of priority 0 from the field's output to the press's input.
    std::shared_ptr<TransferOrder> Post(const core::resources::IResourceConfig& resource) {
        auto order = std::make_shared<TransferOrder>(std::make_shared<Destination>(source),
                                                     std::make_shared<Destination>(target), resource, 0);
        // Both counting commands are attached before the order is queued, so they are in place
        // when a truck takes it.
        order->AddCompleteLoadingCommand(std::make_shared<CommandAction>([this] { ++loaded; }));
        order->AddCompleteUnloadingCommand(std::make_shared<CommandAction>([this] { ++unloaded; }));
        orders.AddItem(order);
        return order;
    }

    void Seconds(double seconds) {
        // Sixty frames to a second, rounded to the nearest: 0.25 s gives 15 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }
    /// Steps frames until the condition holds or the time runs out; returns the seconds it took.
    template <class F>
    double Until(F condition, double limit = 60) {
        const double begin = time.Now();
        while (!condition() && time.Now() - begin < limit) {
            Frame();
        }
        EXPECT_TRUE(condition()) << "still waiting after " << limit << " s";
        return time.Now() - begin;
    }

    static bool Inside(const DestinationTrigger& trigger, TransportAgentService& agent) {
        // The trigger is asked about the truck's movement component, not about its scene object.
        return trigger.IsObjectStayInTrigger(agent.View().GetMovementComponent());
    }
    // Covers the truck made last, as boxObjects is replaced by each MakeTruck.
    int BoxesShown() const {
        int shown = 0;
        for (engine::SceneObject* box : boxObjects) {
            shown += box->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    DestinationTrigger* source = nullptr;
    DestinationTrigger* target = nullptr;
    DestinationTrigger* idle = nullptr;
    TransportConfig config;
    core::resources::ResourceConfig grapes{"resources/grapes_pack", "Grapes"};
    core::resources::ResourceConfig prestigeBarrel{"resources/barrel_prestige", "Old barrel"};
    std::vector<engine::SceneObject*> boxObjects;
    // Gathers the sleep effects of all trucks in the order they were made, unlike boxObjects.
    std::vector<engine::SceneObject*> vfxObjects;
    engine::SceneObject* bedObject = nullptr;
    int loaded = 0;
    int unloaded = 0;

    testing_support::Runner runner{routines};
    FakeRaycasts raycasts;
    SleepableContainer sleepables;
    // Declared before orders, which enters itself here as it is built.
    ContainerOfTransferOrderContainer queues;
    ContainerOfContainerTransportAgentInContext agentLists;
    TransferOrderContainer orders{queues};
    // Must stay below the members above: MakeContext binds the runner, raycasts, sleepables,
    // orders and agent lists by instance, and members are initialized in the order they are
    // declared.
    engine::Container& context = MakeContext();

private:
    engine::Container& MakeContext() {
        engine::Container& made =
            container.CreateChild(engine::ContainerOptions{.name = "Transport", .scene = &World()});
        made.Bind<engine::Tweens>().FromInstance(tweens);
        made.Bind<core::startup::ICoroutineRunner>().FromInstance(runner);
        made.Bind<core::input::IRaycastService>().FromInstance(raycasts);
        made.Bind<SleepableContainer>().FromInstance(sleepables);
        made.Bind<TransferOrderContainer>().FromInstance(orders);
        made.Bind<ContainerOfContainerTransportAgentInContext>().FromInstance(agentLists);
        // Made when the context starts instead of at the first request, so the shared agent list
        // is there before any truck is.
        made.Bind<ContainerOfTransportAgentInContext>().NonLazy();
        made.Start();
        return made;
    }

    void DescribeTruck(engine::SceneObject& truck, TransportAnimationComponent& animation, TransportVfxComponent& vfx,
                       ResourceCharacterSelector& selector, engine::SceneObject& sleep, engine::SceneObject& bed,
                       const std::vector<engine::SceneObject*>& boxes);
};

}  // namespace game::transport::test
