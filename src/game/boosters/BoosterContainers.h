#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/startup/ICreator.h"
#include "engine/container/Container.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterRunner.h"
#include "game/boosters/BoosterViewKernel.h"

namespace game::boosters {

/// One booster's scope: a child container holding its configuration, conditions, model (under its kind and as
/// `IBoosterModel`), caretaker, controller and a creator of its own, so that its scene view sees its model; beside
/// it, the view kernel and, once made, the runner. It belongs to the factory that made it.
class BoosterContainer {
public:
    BoosterContainer(engine::Container& parent, const BoosterConfig& config, Conditions conditions);
    ~BoosterContainer();
    BoosterContainer(const BoosterContainer&) = delete;
    BoosterContainer& operator=(const BoosterContainer&) = delete;

    /// Builds the model of kind `T`, then the controller, which restores the record at once, then the kernel.
    template <class T>
    void Build() {
        _container.Bind<T, IBoosterModel>().template To<T>();
        _model = &_container.Resolve<IBoosterModel>();
        BuildController();
    }

    IBoosterModel& Model() const { return *_model; }
    IBoosterController& Controller() const { return *_controller; }
    const BoosterConfig& Config() const { return _config; }
    BoosterViewKernel& Kernel() const { return *_kernel; }
    engine::Container& DiContainer() const { return _container; }
    core::startup::ICreator& Creator() { return _creator; }
    /// The runner, made on the first call.
    BoosterRunner& Runner();

    /// Runs `bindAction` on the child container; nothing for an empty one.
    void Bind(const std::function<void(engine::Container&)>& bindAction);
    /// Gets a view from the child container and gives it to the kernel.
    void BindView(const std::function<IBoosterView&(engine::Container&)>& boosterView);

private:
    void BuildController();

    engine::Container& _container;
    std::weak_ptr<engine::Life> _containerLife;
    engine::Container& _parent;
    const BoosterConfig& _config;
    core::startup::CreatorInDiContainer _creator;
    IBoosterModel* _model = nullptr;
    IBoosterController* _controller = nullptr;
    std::unique_ptr<BoosterViewKernel> _kernel;
    std::unique_ptr<BoosterRunner> _runner;
};

/// Every booster of the game, in the order made; the factory that made them takes them out when it goes.
class BoostersContainer {
public:
    const std::vector<BoosterContainer*>& Items() const { return _items; }
    void Add(BoosterContainer& container) {
        _items.push_back(&container);
        OnItemAdded.Raise(container);
    }
    void Remove(const BoosterContainer& container) { std::erase(_items, &container); }

    engine::Event<BoosterContainer&> OnItemAdded;

private:
    std::vector<BoosterContainer*> _items;
};

/// Makes boosters: builds each one's scope, starts its conditions, restores it, lists it, then says so. The scopes
/// are children of the container the factory is bound in, so boosters see that scene's services.
class BoosterFactory : public engine::Owner {
public:
    ENGINE_INJECT(BoosterFactory(engine::Container& container, BoostersContainer& boosters))
        : _creator(container), _boosters(boosters) {}
    ~BoosterFactory();

    template <class T>
    BoosterContainer& Create(Conditions conditionCheckers, const BoosterConfig& config) {
        for (const auto& condition : conditionCheckers) {
            condition->Run();
        }
        auto& made =
            *_made.emplace_back(std::make_unique<BoosterContainer>(_creator.GetContainer(), config, conditionCheckers));
        made.Build<T>();
        _boosters.Add(made);
        OnCreate.Raise(made);
        return made;
    }

    engine::Event<BoosterContainer&> OnCreate;
    core::startup::ICreator& Creator() { return _creator; }

private:
    core::startup::CreatorInDiContainer _creator;
    BoostersContainer& _boosters;
    std::vector<std::unique_ptr<BoosterContainer>> _made;
};

}  // namespace game::boosters
