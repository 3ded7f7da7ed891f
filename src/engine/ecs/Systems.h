#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::ecs {

/// One step of a simulation over a world: `Init` once when its group starts, `Run` each time the group runs,
/// `Destroy` when the group goes. A system takes the world, its filters and what else it needs in its constructor.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Init() {}
    virtual void Run() {}
    virtual void Destroy() {}
};

/// An ordered group of systems, run by whoever owns the world (usually a component, from its `Update`). Systems
/// run in the order they were added, each to its end before the next, so what one changes the next one sees.
class Systems {
public:
    Systems() = default;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;
    ~Systems() { Destroy(); }

    template <class S, class... A>
    S& Add(A&&... args) {
        static_assert(std::is_base_of_v<ISystem, S>);
        auto system = std::make_unique<S>(std::forward<A>(args)...);
        S& added = *system;
        _systems.push_back(std::move(system));
        return added;
    }

    void Init() {
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            _systems[i]->Init();
        }
    }
    void Run() {
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            _systems[i]->Run();
        }
    }
    /// Calls `Destroy` on each system, the last added first, and lets them go. Harmless when repeated.
    void Destroy() {
        while (!_systems.empty()) {
            std::unique_ptr<ISystem> system = std::move(_systems.back());
            _systems.pop_back();
            system->Destroy();
        }
    }
    std::size_t Count() const { return _systems.size(); }

private:
    std::vector<std::unique_ptr<ISystem>> _systems;
};

}  // namespace engine::ecs
