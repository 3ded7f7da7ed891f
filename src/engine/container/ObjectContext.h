#pragma once

#include <memory>

#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives a scene object a container of its own: a transport system, an agent, a window that brings its own
/// services. Its installers are the components on its object that implement `IInstaller`, in component order. Its
/// container's parent is the enclosing context (the nearest context above, else the scene's container, or the
/// container a copy was made from). Injection from outside stops at its object; it runs when its object is injected,
/// unless `runOnInject` is off, in which case `Run` runs it, once. The container dies with the object.
class ObjectContext : public Component, public IContextRoot {
public:
    ObjectContext() = default;
    ~ObjectContext() override;

    void Describe(Fields& f) override;
    void OnOuterInjection(Container& enclosing) override;
    void OnDestroy() override;

    /// Installs, builds and injects the context now; does nothing once it has run.
    void Run();
    bool HasRun() const { return _container != nullptr; }
    /// The context's container; null until it has run.
    Container* GetContainer() const { return _container; }

private:
    Container& Enclosing() const;
    void Release();

    bool _runOnInject = true;
    Container* _enclosing = nullptr;
    std::shared_ptr<Life> _enclosingLife;
    Container* _container = nullptr;
};

}  // namespace engine
