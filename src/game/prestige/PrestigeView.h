#pragma once

#include <vector>

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/prestige/PrestigeModel.h"

namespace game::prestige {

/// One prepared look of part of the estate: the objects it switches on, and where it puts the shared storage
/// object, if it moves one.
class PrestigePreset : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    virtual void Show();
    virtual void Hide();

private:
    void MoveStorage();

    std::vector<engine::Ref<engine::SceneObject>> _gameObjects;
    engine::Ref<engine::SceneObject> _storage;
    engine::Ref<engine::SceneObject> _storagePoint;
};

class SmallPrestigePreset : public PrestigePreset {};
class MiddlePrestigePreset : public PrestigePreset {};
class BigPrestigePreset : public PrestigePreset {};

/// A part of the estate with one look per view level: showing a look hides all of them first, then shows that one.
class BasePrestigeView : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    virtual void ShowPreset(int index);
    void ShowFirst() { ShowPreset(Index = 0); }

    int Index = 0;
    int Count() const { return static_cast<int>(_presets.size()); }

private:
    std::vector<engine::Ref<PrestigePreset>> _presets;
};

/// A part that follows the main view with the same index.
class SubPrestigeView : public BasePrestigeView {};

/// The estate's look as a whole: its own presets and those of each sub-view, all at one index.
class PrestigeView : public BasePrestigeView {
public:
    void Describe(engine::Fields& f) override;
    void ShowPreset(int index) override;
    /// Steps to the next look, back to the first after the last.
    void ShowNext();

private:
    std::vector<engine::Ref<BasePrestigeView>> _subPrestigeViews;
};

/// Shows the look of the current prestige level's view level now and after every change of the prestige record.
class PrestigeViewService : public engine::Owner {
public:
    ENGINE_INJECT(PrestigeViewService(PrestigeModel& prestigeModel, PrestigeView& view));

private:
    PrestigeModel& _prestigeModel;
    PrestigeView& _view;
};

/// Binds the scene's prestige view and the service that keeps it at the level's look.
class PrestigeInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_prestigeView", _prestigeView); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<PrestigeView> _prestigeView;
};

}  // namespace game::prestige
