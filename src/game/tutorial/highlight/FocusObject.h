#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"

namespace engine {
class Diagnostics;
}

namespace game::tutorial {
class FTUEContainer;
}

namespace game::tutorial::highlight {

/// A scene object the tutorial may point at by its key. It registers with the tutorial's registry when it is
/// injected (or, when made in code, when `Construct` is called after the key is set) and leaves it when destroyed.
/// What counts as the player's tap on it is the business of each kind.
class FocusObject : public engine::Component, public IHighlighter {
public:
    void Describe(engine::Fields& f) override { f("_key", _key); }
    void Inject(engine::Container& container) override;
    void OnDestroy() override;
    void OnDisable() override { OnDisabled(); }

    void Construct(FTUEContainer& ftueContainer);
    void SetKey(std::string key) { _key = std::move(key); }
    std::string GetKey() const override { return _key; }
    engine::SceneObject& Object() const override { return Component::Object(); }
    const std::shared_ptr<engine::Life>& GetLife() const override { return Component::GetLife(); }

    engine::Connection AddClickListener(const engine::Owner& owner, std::function<void()> listener) override {
        return OnClick.Subscribe(owner, std::move(listener));
    }
    void RemoveClickListener(engine::Connection connection) override { OnClick.Unsubscribe(connection); }
    /// Reports the tap to the listeners.
    void Click() { OnClick.Raise(); }

    engine::Event<> OnClick;

protected:
    virtual void OnDestroyed() = 0;
    virtual void OnDisabled() = 0;
    ContainerHighlighterObjects* Registry() const { return _container.Get(); }
    /// A trace line for whoever follows the tutorial's taps; nothing without a log.
    void Trace(std::string_view line) const;

private:
    std::string _key;
    engine::Ref<ContainerHighlighterObjects> _container;
    FTUEContainer* _ftueContainer = nullptr;
    engine::Diagnostics* _diagnostics = nullptr;
};

}  // namespace game::tutorial::highlight
