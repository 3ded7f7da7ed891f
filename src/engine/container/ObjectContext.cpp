/*
 * Ties a child container to the life of a scene object. Outside injection records the enclosing
 * container and may start the run, which picks the parent, creates the child, applies the
 * installers and starts it. Release has the parent destroy the child, guarded by a shared life
 * flag.
 */
#include "engine/container/ObjectContext.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace engine {

ObjectContext::~ObjectContext() { Release(); }

void ObjectContext::Describe(Fields& f) { f("runOnInject", _runOnInject); }

void ObjectContext::OnOuterInjection(Container& enclosing) {
    if (HasRun()) {
        return;
    }
    _enclosing = &enclosing;
    _enclosingLife = enclosing.GetLife();
    if (_runOnInject) {
        Run();
    }
}

void ObjectContext::OnDestroy() { Release(); }

Container& ObjectContext::Enclosing() const {
    if (_enclosing && _enclosingLife->alive) {
        return *_enclosing;
    }
    // Starting at the parent keeps a context from finding itself. The nearest context decides: if
    // it has not run, this throws instead of trying a farther one.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (auto* outer = t->Object().GetComponent<ObjectContext>()) {
            if (!outer->HasRun()) {
                throw InjectionError("the context on " + engine::ScenePath(Object()) + " runs inside the one on " +
                                     engine::ScenePath(outer->Object()) + ", which has not run");
            }
            return *outer->_container;
        }
    }
    if (Container* scene = Object().GetScene().GetContainer()) {
        return *scene;
    }
    throw InjectionError("the context on " + engine::ScenePath(Object()) + " has no enclosing container");
}

void ObjectContext::Run() {
    if (HasRun()) {
        return;
    }
    Container& parent = Enclosing();
    // Stored again because the parent may have come from the hierarchy, and `Release` must go to
    // the container that made the child.
    _enclosing = &parent;
    _enclosingLife = parent.GetLife();
    _container = &parent.CreateChild(ContainerOptions{
        .name = Object().Path() + " context", .scene = &Object().GetScene(), .contextObject = &Object()});
    // Installers may add components while installing; take the list as it is now.
    std::vector<IInstaller*> installers = Object().GetComponents<IInstaller>();
    for (IInstaller* installer : installers) {
        _container->Install(*installer);
    }
    _container->Start();
}

void ObjectContext::Release() {
    if (_container && _enclosingLife && _enclosingLife->alive) {
        _enclosing->DestroyChild(*_container);
    }
    // Clearing this makes a repeated release, from the destructor after `OnDestroy`, do nothing.
    _container = nullptr;
}

}  // namespace engine
