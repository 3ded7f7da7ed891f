#pragma once

#include <string>
#include <vector>

#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"

namespace engine::test {

struct Greeting {
    std::string text = "hello";
};

/// A component with a plain field, references, and a dependency it takes when injected.
class Holder : public Component {
public:
    int count = 0;
    Ref<SceneObject> target;
    Ref<Holder> peer;
    std::vector<int> values;
    Greeting* greeting = nullptr;
    bool injectedBeforeAwake = false;

    void Describe(Fields& f) override {
        f("count", count);
        f("target", target);
        f("peer", peer);
        f("values", values);
    }
    void Inject(Container& c) override { greeting = c.TryResolve<Greeting>(); }
    void Awake() override { injectedBeforeAwake = greeting != nullptr; }
};

/// Installs a binding for its context and counts how often it did.
class GreetingInstaller : public Component, public IInstaller {
public:
    int installs = 0;
    std::string text = "hello";
    void Describe(Fields& f) override { f("text", text); }
    void InstallBindings(Container& c) override {
        ++installs;
        c.Bind<Greeting>().FromValue(Greeting{text});
    }
};

}  // namespace engine::test
