/*
 * Opens a booster's scope in steps and closes it in reverse. The constructor fills and starts the
 * child container, then Build adds the model and calls BuildController; Runner and BindView rely
 * on what that step made, so they come after it.
 */
#include "game/boosters/BoosterContainers.h"

namespace game::boosters {

BoosterContainer::BoosterContainer(engine::Container& parent, const BoosterConfig& config, Conditions conditions)
    : _container(parent.CreateChild(
          engine::ContainerOptions{.name = "Booster " + config.Metadata().Key, .scene = parent.GetScene()})),
      _containerLife(_container.GetLife()),
      _parent(parent),
      _config(config),
      _creator(_container) {
    _container.Bind<BoosterConfig>().FromInstance(config);
    _container.Bind<Conditions>().FromValue(std::move(conditions));
    _container.Bind<core::startup::ICreator>().FromInstance(_creator);
    _container.Bind<BoosterCaretaker>();
    _container.Bind<BoosterController, IBoosterController>().To<BoosterController>();
    _container.Start();
}

BoosterContainer::~BoosterContainer() {
    _runner.reset();
    _kernel.reset();
    // The parent may already have destroyed the child container, so it is destroyed here only
    // while its life is alive. The runner and kernel went first because they refer to objects
    // inside it.
    const auto life = _containerLife.lock();
    if (life && life->alive) {
        _parent.DestroyChild(_container);
    }
}

void BoosterContainer::BuildController() {
    // Resolving the controller replays the saved status on the model, so the kernel is built over
    // a restored booster.
    _controller = &_container.Resolve<IBoosterController>();
    _kernel = std::make_unique<BoosterViewKernel>(*_model, *_controller, _container.Resolve<engine::Tweens>());
}

BoosterRunner& BoosterContainer::Runner() {
    if (!_runner) {
        _runner = _container.Instantiate<BoosterRunner>();
    }
    return *_runner;
}

void BoosterContainer::Bind(const std::function<void(engine::Container&)>& bindAction) {
    if (bindAction) {
        bindAction(_container);
    }
}

void BoosterContainer::BindView(const std::function<IBoosterView&(engine::Container&)>& boosterView) {
    if (boosterView) {
        _kernel->AddView(boosterView(_container));
    }
}

BoosterFactory::~BoosterFactory() {
    // Runs before `_made` frees the scopes, so the shared list is never left with dangling
    // pointers.
    for (const auto& made : _made) {
        _boosters.Remove(*made);
    }
}

}  // namespace game::boosters
